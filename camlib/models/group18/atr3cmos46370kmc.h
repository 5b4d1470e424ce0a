// ATR3CMOS46370KMC (atr3cmos46370kmc): the 8256 x 5616 Sony sensor (chip
// 0x492A), cooled, with a heater; monochrome, 2.315 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos46370kmc {

inline constexpr ResolutionRow kResolutions[] = {
    {8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS46370KMC", "atr3cmos46370kmc")
    .Usb3(0x12AB, 0x12AC, u"ATR3CMOS46370KMC(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kHeat).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(2.315f).Mosaic(kMono).ConversionGain(1).Tec(true, 61).Heat(4, 4).MaxGain(4000)
    .Exposure(100, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos46370kmc
