// ITCMOS24390KMA: the monochrome 5312 x 4592 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design on the later board: full
// resolution, 2 x 2 and 4 x 4, each binned or skipped (skipping by
// default), with the square sensor's timing pair after each line length and
// the reduced modes' height told to the board. Its second program is known
// only by its length and some rows: the camera runs against the simulator
// only. Description data.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos12290kmb_desc.h"
#include "models/common/mtr3cmos20210kmb_tables.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos24390kma {

using iodesign::ModeRow;

// 329 sensor records in ascending chip order (chips 0x02 to 0x1A); the 322
// between these are not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x02D0, 0xD0), Sen(0x02D1, 0x14),
                                    Unknown(322),      Sen(0x1AB4, 0x83), Sen(0x1AB8, 0x84), Sen(0x1ABC, 0x85)};
inline constexpr auto kOutputs = iodesign::Outputs(Sen(0x080D, 0x04));

// Full, 2 x 2 and (where it differs) 4 x 4.
inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xD0, 0x68, 0xD0}, {0x02D1, 0x14, 0x0A, 0x08}, {0x02D2, 0xD0, 0x68, 0xD0}, {0x02D3, 0x14, 0x0A, 0x08},
    {0x02E2, 0x02, 0x04},       {0x02E3, 0x04, 0x08, 0x0C}, {0x02E5, 0x02, 0x04},       {0x02E6, 0x06, 0x0C, 0x10},
    {0x043E, 0x33, 0x4B},       {0x0721, 0x19, 0xC9},       {0x0722, 0xB2, 0xB0},       {0x0746, 0x86, 0x32},
};

// Lines at 100 % by [16-bit][reduced] on USB 3 and by [reduced] on USB 2.0.
inline constexpr uint16_t kLinkLines[2][2] = {{1067, 573}, {2134, 1146}};
inline constexpr uint16_t kSlowLines[2] = {12670, 6804};
// Windows on 16 x 8 pixels; the later board reports a failed software
// pulse.
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc b = iodesign::Board(iodesign::Sensor(), 5312, 4592, kLinkLines, kSlowLines, 120, 2350);
  b.sensor.roi.alignY = 8;
  b.pulseFailureReported = true;
  return b;
}();

// The square sensor's camera but for its programs, mode rows, readout codes,
// the skipped 2 x 2 mode's left edge, the skipped modes' shortest frame and
// the sensor's window rows.
inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = mtr3cmos20210kmb_tables::kCamera;
  d.board = &kBoard;
  d.programs[0] = Rows(iodesign::kClocks<0x17>);
  d.programs[1] = Rows(kSetUp);
  d.programs[2] = Rows(kOutputs.rows);
  d.modeRows = kModeRows;
  d.modeRowCount = static_cast<uint8_t>(std::size(kModeRows));
  d.codes = {};
  d.crop.skippedLeft[0] = 3;
  d.skippedFrame = 2740;
  // The sensor's rows: h + 40 at full resolution, h + 20 binned 2 x 2,
  // (h + 10) x 2 binned 4 x 4, none rounded.
  d.windowRows = {{40, 20, 10}, {0, 0, 0}, 0xFFFF};
  d.strobeInExposure = true;
  d.triggerSwitchUnchecked = true;
  d.reducedHeightReg = 0x1F03;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS24390KMA", "itcmos24390kma")
    .Usb3(0x134D, 0x134E, u"ITCMOS24390KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping()
    .MaxGain(5000).Exposure(30, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS24390KMA: the same board and chip with the monochrome 5312 x 4592 sensor.
    SonyBoardProfile(0x134D, 0x134E).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(5312, 4592, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos24390kma
