// U3CMOS04190KMA: the 2048 x 2046 sensor with link training and conversion
// gain; monochrome, 6.5 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos04190kma {

inline constexpr ResolutionRow kResolutions[] = {{2048, 2046, 70, 1, 1}, {1024, 1022, 70, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04190KMA", "u3cmos04190kma")
    .Usb3(0x122B, 0x122C, u"U3CMOS04190KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kCg | f::kCgHdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(6.5f).Mosaic(kMono)
    .MaxGain(2100).Exposure(150, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos04190kma
