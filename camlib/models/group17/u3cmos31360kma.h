// U3CMOS31360KMA: the 6464 x 4852 sensor; monochrome, 3.45 um pixels. Its
// camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos31360kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS31360KMA", "u3cmos31360kma")
    .Usb3(0x122F, 0x1230, u"U3CMOS31360KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6464x4852).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(32, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos31360kma
