// ATR3SWIR01310KMB: the cooled 1280 x 1024 short-wave-infrared Sony sensor of
// 5 um pixels (model number 990) behind the cooled board's bridge (chip
// 0x990A), with up to 8 regions, an overclocked sensor clock of 115.0875 MHz
// and a 4-entry sequencer. What it does otherwise than the 2048 x 1536
// sensor on that board, as a description of the camera of both
// (swir_sony_camera.cpp). Its sensor program is known only by its first and
// last four pairs (never sent): the camera runs against the simulator only.
// Description data only.
#pragma once

#include "device/caps.h"
#include "models/group04/swir_sony_sensor.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir01310kmb {

// Its lines (a line of 656 clocks and a shortest frame of 1024 lines before
// the first start; 46 lines beyond the window, 558 binned, 15 beyond the
// exposure), region 0's width 0x566, regions counted from the sensor's
// own left edge and bottom row 1024, the last region 100 columns wider.
inline constexpr swirsony::SensorSize kSensor = {1280, 1024, 558,    656, 1280, 1024, 1024, 1070,
                                                 15,   46,   0x0566, 0,   1024, 100,  516};

inline constexpr RegRow kPrelude[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16)};

// The sensor program: 282 pairs on pages 0x02 to 0x19.
inline constexpr RegRow kProgram[] = {Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02),
                                      Sen(0x0254, 0x11), Unknown(274),      Sen(0x198B, 0x01),
                                      Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};

// The bit-depth set for 8-bit samples, then for wider ones.
inline constexpr RegRow kDepthSets[] = {Sen(0x0400, 0x45), Sen(0x0630, 0x02), Sen(0x126A, 0x70), Sen(0x126C, 0xBA),
                                        Sen(0x1978, 0x3E), Sen(0x07C0, 0x10), Sen(0x0400, 0x25), Sen(0x0630, 0x01),
                                        Sen(0x126A, 0x40), Sen(0x126C, 0x82), Sen(0x1978, 0x26), Sen(0x07C0, 0x90)};

// The start table's tail: its 80 ms, then the stream.
inline constexpr RegRow kStart[] = {Sen(0x02DC, 0x00), Sen(0x02E2, 0x06),    Sen(0x02E3, 0x04), Sen(0x0404, 0x02),
                                    Sen(0x0426, 0x93), Sen(0x0430, 0x11),    Sen(0x0431, 0x00), Sen(0x0600, 0x00),
                                    Sen(0x063C, 0xC0), Sen(0x0644, 0x02),    Sen(0x0645, 0x03), Sen(0x07C1, 0x00),
                                    Sen(0x020C, 0x00), Sen(0x0788, 0x31),    Sen(0x0200, 0x00), Sen(0x020C, 0x00),
                                    Pause(80),         {ioboard::kStream, 1}};

constexpr swirsony::Board MakeBoard() {
  swirsony::Board b = swirsony::kCooledBoard;
  b.io = swirsony::IoOf({0xFFFF, 0x990A, 100, 0, true, 0xFEFF, false, true},
                        {ioboard::kSequencerGain, ioboard::kSequencerTimeHigh, ioboard::kSequencerTimeLow});
  b.sensor = &kSensor;
  b.setUp = kProgram;
  b.setUpRows = static_cast<uint16_t>(std::size(kProgram));
  b.cropLeftOffset[0] = 24;
  b.cropLeftOffset[1] = 14;
  b.regionsCropLeft = 24;
  b.cropTopRows[0] = 22;
  b.cropTopRows[1] = 18;
  b.checkFromVersion = 0x0304;
  b.checkLow = 0x1816;
  b.checkHigh = 0x1817;
  b.checkValue = 990;
  b.modelNumberCheck = true;
  b.narrowLine = 516;
  b.wideLine = 970;
  b.fastBinnedLine = 0;
  b.slowLine = b.slowBinnedLine = 2786;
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
inline constexpr swirsony::Board kBoard = MakeBoard();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMB", "atr3swir01310kmb")
    .Usb3(0x13F8, 0x13F9, u"ATR3SWIR01310KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 15)
    .TecTarget(150).BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmb
