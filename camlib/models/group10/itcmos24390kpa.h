// ITCMOS24390KPA: the colour 5312 x 4592 sensor of 2.74 um pixels (chip
// 0x541A), ITCMOS24390KMA's programs, line bases and exposure with
// MTR3CMOS12290KPA's colour handling: full resolution read over the
// sensor's whole width (5340 columns) and cropped by the board, 2 x 2 and
// 4 x 4 modes the board alone crops (the 4 x 4 mode's board window twice the
// output) with their shortest frame from the window, the timing value of
// every line length from the full resolution's steps, and the exposure's
// frame held to the highest rate of the moment. Its second program is known
// only by its length and some rows: the camera runs against the simulator
// only. Description data.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group10/itcmos24390kma.h"

namespace vantrel::group10::itcmos24390kpa {

using iodesign::ModeRow;

// The mode rows at full resolution and in both reduced modes; 08:0D the
// reduced modes' alone.
inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xD0, 0x68}, {0x02D1, 0x14, 0x0A}, {0x02D2, 0xD0, 0x68},        {0x02D3, 0x14, 0x0A}, {0x02E2, 0x02, 0x04},
    {0x02E3, 0x06, 0x08}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x06, 0x0C},        {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0x0D},
    {0x0722, 0xB1, 0xB1}, {0x0746, 0x64, 0x43}, {0x080D, 0, 0x04, -1, true},
};

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = iodesign::BoardCroppedColour(itcmos24390kma::kCamera);
  d.modeRows = kModeRows;
  d.modeRowCount = static_cast<uint8_t>(std::size(kModeRows));
  d.codes = {0x00, 0x08, 0x08};
  d.crop.fullTop = 75;
  d.crop.skippedLeft[0] = 2;
  d.crop.skippedTop[0] = 46;
  d.crop.skippedTop[1] = 23;
  d.lineTiming = &mtr3cmos20210kmb_tables::kFullStepsTiming;
  d.rateUpToHighest = true;
  d.reducedHeightReg = 0;
  d.fullReadColumns = 5340;
  d.reducedFrameBySkip = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}};
inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS24390KPA", "itcmos24390kpa")
    .Usb3(0x134F, 0x1350, u"ITCMOS24390KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(30, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS24390KPA: the same with the colour sensor, cropped by the board, with its colour processing.
    SonyBoardProfile(0x134F, 0x1350).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(5312, 4592, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter)
        .BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group10::itcmos24390kpa
