// U3CMOS01760KPA: the 1600 x 1100 sensor; colour, 9 um pixels: the
// monochrome camera U3CMOS01760KMA's sensor and lists (u3cmos01760kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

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

}  // namespace vantrel::group17::u3cmos01760kpa
