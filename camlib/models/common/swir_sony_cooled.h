// The cooled board of the 1280 x 1024 and 640 x 512 short-wave-infrared
// Sony sensors (chip 0x990A): what it does otherwise than the board of the
// 2048 x 1536 sensor (swir_sony_sensor.h), and the sensor tables both
// sensors take on it: the four rows before the sensor program, the
// readout-mode sets, the start table (with or without the black level's
// high byte) and the 1280 x 1024 sensor's lines. Description data only.
#pragma once

#include <iterator>

#include "device/caps.h"
#include "models/common/swir_sony_sensor.h"

namespace vantrel::swircooled {

inline constexpr RegRow kPrelude[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16)};

// The readout-mode set for 8-bit samples, then for wider ones (or low noise).
inline constexpr RegRow kDepthSets[] = {Sen(0x0400, 0x45), Sen(0x0630, 0x02), Sen(0x126A, 0x70), Sen(0x126C, 0xBA),
                                        Sen(0x1978, 0x3E), Sen(0x07C0, 0x10), Sen(0x0400, 0x25), Sen(0x0630, 0x01),
                                        Sen(0x126A, 0x40), Sen(0x126C, 0x82), Sen(0x1978, 0x26), Sen(0x07C0, 0x90)};

// The start table's tail: its 80 ms, then the stream.
inline constexpr RegRow kStart[] = {Sen(0x02DC, 0x00), Sen(0x02E2, 0x06),    Sen(0x02E3, 0x04), Sen(0x0404, 0x02),
                                    Sen(0x0426, 0x93), Sen(0x0430, 0x11),    Sen(0x0431, 0x00), Sen(0x0600, 0x00),
                                    Sen(0x063C, 0xC0), Sen(0x0644, 0x02),    Sen(0x0645, 0x03), Sen(0x07C1, 0x00),
                                    Sen(0x020C, 0x00), Sen(0x0788, 0x31),    Sen(0x0200, 0x00), Sen(0x020C, 0x00),
                                    Pause(80),         {ioboard::kStream, 1}};

// The start table without the black level's high byte (the black level
// follows it).
inline constexpr RegRow kStartBeforeBlackLevel[] = {
    Sen(0x02DC, 0x00), Sen(0x02E2, 0x06), Sen(0x02E3, 0x04), Sen(0x0404, 0x02), Sen(0x0426, 0x93),    Sen(0x0430, 0x11),
    Sen(0x0431, 0x00), Sen(0x0600, 0x00), Sen(0x063C, 0xC0), Sen(0x0644, 0x02), Sen(0x0645, 0x03),    Sen(0x020C, 0x00),
    Sen(0x0788, 0x31), Sen(0x0200, 0x00), Sen(0x020C, 0x00), Pause(80),         {ioboard::kStream, 1}};

// The 1280 x 1024 sensor's lines (a line of 656 clocks and a shortest
// frame of 1024 lines before the first start; 46 lines beyond the window,
// 558 binned, 15 beyond the exposure), region 0's width 0x566, regions
// counted from the sensor's own left edge and bottom row 1024, the last
// region 100 columns wider.
inline constexpr swirsony::SensorSize k1280Sensor = {1280, 1024, 558,    656, 1280, 1024, 1024, 1070,
                                                     15,   46,   0x0566, 0,   1024, 100,  516};

// `b` reading the 1280 x 1024 sensor (model number 990) with `program`, its
// slow link's line 2786 binned or not.
constexpr swirsony::Board With1280Sensor(swirsony::Board b, const RegRow* program, uint16_t rows) {
  b.sensor = &k1280Sensor;
  b.setUp = program;
  b.setUpRows = rows;
  b.checkValue = 990;
  b.slowLine = b.slowBinnedLine = 2786;
  return b;
}

// `b` (its sensor, program, model number and slow-link lines set) on the
// cooled board: the sensor's model number read from 0x1816/0x1817 from
// firmware 0x0304 on, a hold of 1/0, the crop 24 (14 binned) units from the
// left and 22 (18 binned) rows down, the anti-shutter gate 0x7E00 and the
// sequencer's fit flag 0xEC43, the overclock switch 0x7C00 from firmware
// 0x0305 on (115.0875 MHz, which the trailer's ticks count), the fast
// link's line 516 (970 wide), the stop as the fan's level 0.
constexpr swirsony::Board OnCooledBoard(swirsony::Board b) {
  b.io = swirsony::IoOf({0xFFFF, 0x990A, 100, 0, true, 0xFEFF, false, true},
                        {ioboard::kSequencerGain, ioboard::kSequencerTimeHigh, ioboard::kSequencerTimeLow});
  b.cropLeftOffset[0] = 24;
  b.cropLeftOffset[1] = 14;
  b.regionsCropLeft = 24;
  b.cropTopRows[0] = 22;
  b.cropTopRows[1] = 18;
  b.checkFromVersion = 0x0304;
  b.checkLow = 0x1816;
  b.checkHigh = 0x1817;
  b.modelNumberCheck = true;
  b.narrowLine = 516;
  b.wideLine = 970;
  b.fastBinnedLine = 0;
  b.holdOn = 1;
  b.holdOff = 0;
  b.triggerTimingBase = 0x11;
  b.armSettleMs = 10;
  b.prelude = kPrelude;
  b.start = kStart;
  b.startRows = static_cast<uint16_t>(std::size(kStart));
  b.blackLevelAtStart = false;
  b.depthSets = kDepthSets;
  b.depthRows = static_cast<uint16_t>(std::size(kDepthSets) / 2);
  b.blackLevelOffset = 10;
  b.latchedTemperature = false;
  b.fitRegister = 0x7E00;
  b.sequencerFit = 0xEC43;
  b.clockSwitch = 0x7C00;
  b.clockFromVersion = 0x0305;
  b.fastLineMHz = 115.0875;
  b.fastFrameClock10 = 1150875000;
  b.ticksAtSensorClock = true;
  b.roiAlign[1] = b.roiAlign[3] = 8;
  b.moreCaps = devcap::kAntiShutter;
  b.stopAsFanOff = true;
  return b;
}

}  // namespace vantrel::swircooled
