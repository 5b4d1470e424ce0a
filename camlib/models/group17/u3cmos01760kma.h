// U3CMOS01760KMA: the 1600 x 1100 sensor; monochrome, 9 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01760kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01760KMA", "u3cmos01760kma")
    .Usb3(0x128A, 0x128B, u"U3CMOS01760KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes1600x1100).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos01760kma
