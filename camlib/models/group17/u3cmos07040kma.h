// U3CMOS07040KMA: the 3200 x 2200 sensor; monochrome, 4.5 um pixels. Its
// camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos07040kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KMA", "u3cmos07040kma")
    .Usb3(0x1286, 0x1287, u"U3CMOS07040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kma
