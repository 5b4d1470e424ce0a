// U3CMOS01760KPA: the 1600 x 1100 sensor; colour, 9 um pixels: the
// monochrome camera U3CMOS01760KMA's sensor and lists (u3cmos01760kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos01760kma.h"

namespace vantrel::group17::u3cmos01760kpa {

inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.5546, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01760KPA", "u3cmos01760kpa")
    .Usb3(0x1288, 0x1289, u"U3CMOS01760KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes1600x1100).IoLines(4).PixelSize(9.0f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos01760kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{520, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01760KMA and U3CMOS01760KPA: chip 0x432A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x705 on the monochrome USB 3 row (its frame memory, the trailer's 100 MHz), 0x6FF on its
    // USB 2.0 row (the trailer's 103.846 MHz), 0x400 on the colour rows (103.846 MHz always); 68-byte
    // trailer; crop at 0xA200 (units of 4, one more than the width)/0xA400; I/O ticks at 50 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1288, 0x1289)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x400)
        .Sensor(1600, 1100, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos01760kma::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01760kpa
