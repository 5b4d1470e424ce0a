// ATR3CMOS19850KMD (atr3cmos19850kmd): the 5440 x 3648 Sony sensor on the
// first cooled board revision; monochrome, 2.4 um pixels. Its camera object is
// not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmd {

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmd")
    .Usb3(0x11EE, 0x11EF, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr).Speed(3, 3).Resolutions(kResolutions).Stills(4)
    .Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61).MaxGain(5000).Exposure(100, 3600000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmd
