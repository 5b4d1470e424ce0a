// MTR3CMOS20210KPC: the colour square 4496 x 4496 sensor of 2.74 um pixels
// (chip 0x541A) at 74.25 MHz, MTR3CMOS20210KMB's programs, line bases and
// exposure on MTR3CMOS12290KMB's design with MTR3CMOS12290KPA's colour
// handling: full resolution read over the sensor's whole width and cropped
// by the board, 2 x 2 and 4 x 4 modes the board alone crops (the 4 x 4
// mode's board window twice the output), the timing value of every line
// length from the full resolution's steps, and the exposure's frame held to
// the highest rate of the moment. Its second program is known only by its
// length and some rows: the camera runs against the simulator only.
// Description data.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos05010kpa_desc.h"
#include "models/common/mtr3cmos20210kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos20210kpc {

namespace f = modelflag;
namespace square = mtr3cmos20210kmb_tables;
using iodesign::ModeRow;

// The mode rows at full resolution and in both reduced modes; 08:0D the
// reduced modes' alone.
inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0},        {0x02D3, 0x11, 0x08}, {0x02E2, 0x02, 0x04},
    {0x02E3, 0x06, 0x0A}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x08, 0x0E},        {0x043E, 0x33, 0x23}, {0x0721, 0x91, 0xC9},
    {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32}, {0x080D, 0, 0x04, -1, true},
};

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = iodesign::BoardCroppedColour(square::kCamera);
  d.modeRows = kModeRows;
  d.modeRowCount = static_cast<uint8_t>(std::size(kModeRows));
  d.codes = {0x01, 0x09, 0x09};
  d.crop.fullTop = 0x4B;
  d.crop.skippedTop[0] = 46;
  d.crop.skippedTop[1] = 23;
  d.lineTiming = &square::kFullStepsTiming;  // the full resolution's steps in every mode
  d.rateUpToHighest = true;
  return d;
}();

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS20210KPC", "mtr3cmos20210kpc").Usb3(0x14B8, 0x14B9, u"MTR3CMOS20210KPC(USB2.0)")
        .Flags(mtr3cmos05010kpa_desc::kFlags)
        .Speed(9, 9).Resolutions(mtr3cmos20210kmb_desc::kResolutions).Stills(3).PixelSize(2.74f)
        .Mosaic(kRGGB).Curve()
        .Colour(mtr3cmos05010kpa_desc::kColour)
        .MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20210KPC: the same board and chip with a colour 4496 x 4496 sensor, cropped by the board
    // as MTR3CMOS12290KPA's, with the board's colour processing.
    SonyBoardProfile(0x14B8, 0x14B9).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(4496, 4496, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter)
        .BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos20210kpc
