// ATR3CMOS01760KMD (atr3cmos01760kmdr4): the 1600 x 1100 Sony sensor on the
// fourth board revision, with a heater and hardware events; monochrome, 9 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos01760kmdr4 {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KMD", "atr3cmos01760kmdr4")
    .Usb3(0x14F3, 0x14F4, u"ATR3CMOS01760KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kmdr4
