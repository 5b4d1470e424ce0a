// ATR3CMOS07040KME (atr3cmos07040kme): the 3200 x 2200 Sony sensor on the
// first cooled board revision; monochrome, 4.5 um pixels. Its camera object is
// not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos07040kme {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KME", "atr3cmos07040kme")
    .Usb3(0x1247, 0x1248, u"ATR3CMOS07040KME(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2)
    .Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1).Tec(true, 61)
    .MaxGain(25000).Exposure(15, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kme
