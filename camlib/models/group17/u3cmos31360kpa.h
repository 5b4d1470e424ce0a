// U3CMOS31360KPA: the 6464 x 4852 sensor; colour, 3.45 um pixels: the
// monochrome camera U3CMOS31360KMA's sensor and lists (u3cmos31360kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

#include "models/group17/u3cmos31360kma.h"

namespace vantrel::group17::u3cmos31360kpa {

inline constexpr ColourData kColour = {
    {470, 256, 499}, {1.625763, -0.273301, -0.352462, -0.435219, 1.982779, -0.54756, 0.031073, -0.480665, 1.449592}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS31360KPA", "u3cmos31360kpa")
    .Usb3(0x1231, 0x1232, u"U3CMOS31360KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6464x4852).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(32, 15000000, 10000).Factory(CreateU3cmos31360kpa).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos31360kpa
