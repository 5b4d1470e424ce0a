// ATR3CMOS20890KPB (atr3cmos20890kpbr4): the 5280 x 3954 Sony sensor on the
// fourth board revision, with a heater and hardware events; colour, 3.3 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos20890kpbr4 {

inline constexpr ResolutionRow kResolutions[] = {{5280, 3954, 5, 1, 1},
                                                 {3952, 3952, 5, 1, 1},
                                                 {2640, 1976, 15, 2, 1},
                                                 {1760, 1316, 30, 3, 1},
                                                 {576, 438, 215, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS20890KPB", "atr3cmos20890kpbr4")
    .Usb3(0x146D, 0x146E, u"ATR3CMOS20890KPB(USB2.0)")
    .Flags(kCooledRow | f::kIsp | f::kDdr | f::kCg | f::kHeat | f::kLensPorts).Speed(3, 3).Resolutions(kResolutions)
    .Stills(5).Fan(1).PixelSize(3.3f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Heat(4, 2)
    .Colour(kNeutral).MaxGain(2000).Exposure(100, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos20890kpbr4
