// U3CMOS61040KPA: U3CMOS61040KMA's sensor and board (u3cmos61040kma.h) in
// colour, 3.76 um pixels: its board's ISP set up at start (Bayer 1,
// demosaic 1), its sensor's tables and window written one row at a time,
// its own mode-1 column and mode-2 line. Runs against the simulator only.
// Data only: the camera is in u3cmos61040_camera.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos61040kma.h"

namespace vantrel::group17::u3cmos61040kpa {

inline constexpr ColourData kColour = {
    {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KPA", "u3cmos61040kpa")
    .Usb3(0x1291, 0x1292, u"U3CMOS61040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos61040kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{690, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS61040KMA and U3CMOS61040KPA: chip 0x1291 in board register 0xFFFF, the version byte 56,
    // FPGA version word 0x100 in 0xFEFF, 68-byte trailer of 104.727 MHz, the stream gate 0x0A00, crop
    // at 0xA200 (units of 4)/0xA400, lines of 72 MHz at 0x8000 and the frame length at 0x4000/0x5000,
    // I/O ticks at 72 MHz.
    SonyBoardProfile(0x1291, 0x1292).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00)
        .SensorShutter(0x0016, 2, {true, 0, 2}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kpa
