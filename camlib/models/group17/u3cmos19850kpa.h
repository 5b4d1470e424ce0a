// U3CMOS19850KPA: the 5440 x 3648 sensor in three modes; colour, 2.4 um
// pixels: the monochrome camera U3CMOS19850KMA's sensor and board
// (u3cmos19850kma.h) with the board's colour processing.
#pragma once

#include "models/group17/u3cmos19850kma.h"

namespace vantrel::group17::u3cmos19850kpa {

inline constexpr ColourData kColour = {
    {502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS19850KPA", "u3cmos19850kpa")
    .Usb3(0x1225, 0x1226, u"U3CMOS19850KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes5440x3648).Stills(3).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(53, 15000000, 2000).Factory(CreateU3cmos19850kpa);
// clang-format on

}  // namespace vantrel::group17::u3cmos19850kpa
