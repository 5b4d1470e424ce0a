// ATR3CMOS19850KMD (atr3cmos19850kmdr4): the 5440 x 3648 Sony sensor on the
// fourth board revision, with a heater and hardware events; monochrome, 2.4 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmdr4 {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmdr4")
    .Usb3(0x1422, 0x1423, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes5440x3648r4).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61)
    .Heat(4, 2).MaxGain(5000).Exposure(100, 3600000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmdr4
