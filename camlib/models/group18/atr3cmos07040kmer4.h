// ATR3CMOS07040KME (atr3cmos07040kmer4): the 3200 x 2200 Sony sensor on the
// fourth board revision, with a heater and hardware events; monochrome, 4.5 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos07040kmer4 {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KME", "atr3cmos07040kmer4")
    .Usb3(0x13E6, 0x13E7, u"ATR3CMOS07040KME(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kmer4
