// ATR3CMOS01760KPE (atr3cmos01760kpe): the 1600 x 1100 Sony sensor (chip
// 0x432A) on the first cooled board revision; colour, 9 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos01760kpe {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 47, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPE", "atr3cmos01760kpe")
    .Usb3(0x124B, 0x124C, u"ATR3CMOS01760KPE(USB2.0)")
    .Flags(kCooledRow | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Colour(kNeutral).MaxGain(25000)
    .Exposure(41, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kpe
