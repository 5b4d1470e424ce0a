// U3CMOS07040KPA: the 3200 x 2200 sensor; colour, 4.5 um pixels: the
// monochrome camera U3CMOS07040KMA's sensor and lists (u3cmos07040kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

#include "models/group17/u3cmos07040kma.h"

namespace vantrel::group17::u3cmos07040kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KPA", "u3cmos07040kpa")
    .Usb3(0x1284, 0x1285, u"U3CMOS07040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve()
    .Colour(kColour02300kpa).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos07040kpa).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kpa
