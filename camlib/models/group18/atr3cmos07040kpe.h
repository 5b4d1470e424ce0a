// ATR3CMOS07040KPE (atr3cmos07040kpe): the 3200 x 2200 Sony sensor on the
// first cooled board revision; colour, 4.5 um pixels. Its camera object is not
// built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos07040kpe {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 12, 1, 1}, {1600, 1100, 33, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KPE", "atr3cmos07040kpe")
    .Usb3(0x1243, 0x1244, u"ATR3CMOS07040KPE(USB2.0)")
    .Flags(kCooledRow | f::kTriggerSingle | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions)
    .Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Colour(kNeutral)
    .MaxGain(25000).Exposure(41, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kpe
