// MTR3CMOS31360KPA on its second board: the same colour sensor and
// programs, read as 5568 x 5568, at half resolution and at a quarter, with
// the board's row packets twice as wide (1024 pixels, 512 at high bit
// depth), its own window offsets and crop values, its colour processing at
// Bayer phase 2 and demosaic method 8 with the set-up code 0xBE00 = 14, and
// from FPGA version 0x0600 the board's sharpening and denoise. Shown under
// the first board's display names; told apart by product id and internal
// name. Its set-up list is not known: the camera runs against the simulator
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/group08/mtr3cmos31360kpa.h"
#include "models/sonycmos/sony_filters.h"

namespace vantrel::group08::mtr3cmos31360kpar2 {

namespace first = mtr3cmos31360kpa;

inline constexpr Sensor5600Desc kSensor = [] {
  Sensor5600Desc d = first::kSensor;
  // Full: columns from x + 1304; half: from x + 648; quarter: twice the
  // columns from 648.
  d.windows[0] = {{true, 1304, 1392, 8, 0, 5568, 0x20, 48, 16, 4, 10, 31, false}, 1};
  d.windows[1] = {{true, 648, 736, 4, 1, 2784, 0x08, 54, 46, 4, 5, 16, false}, 1};
  d.windows[2] = {{true, 648, 736, 2, 1, 1392, 0x08, 54, 46, 4, 1, 8, false}, 2};
  d.packetShift = 10;
  d.roi = {96, 4, kAllResolutions, 0, 0, 160, 64, false};
  d.lineDone = 9000;
  d.caps = sonyfilters::kFromVersion0600;
  d.bayer = 2;
  d.demosaic = 8;
  d.filters = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{5568, 5568, 8, 1, 1}, {2784, 2784, 30, 1, 1}, {1392, 1392, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS31360KPA", "mtr3cmos31360kpa_r2")
    .Usb3(0x1324, 0x1325, u"MTR3CMOS31360KPA(USB2.0)")
    .Flags(first::kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(4.63f).Mosaic(kGRBG).Curve()
    .MaxGain(5000).Exposure(100, 15000000, 10000).Colour(first::kColour)
    .SimulatorOnly()
    .Factory(Sensor5600Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Its second board: the same, read as 5568 x 5568, version word 0x0607 (the board's sharpening and
    // denoise from 0x0600), rows in packets of 1024 pixels.
    SimProfile(0x1324, 0x1325).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, vantrel::group08::mtr3cmos31360kpa::kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0607).Sensor(5568, 5568, false, 12).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E)
        .RowPackets(0x5A00, 1024).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos31360kpar2
