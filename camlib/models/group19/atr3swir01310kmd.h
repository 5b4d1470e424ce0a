// ATR3SWIR01310KMD (atr3swir01310kmd): the 1280 x 1024 Sony short-wave-infrared
// sensor, cooled, first revision; monochrome, 5 um pixels. Its camera object is
// not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::atr3swir01310kmd {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 71, 1, 1}, {640, 512, 135, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMD", "atr3swir01310kmd")
    .Usb3(0x1332, 0x1333, u"ATR3SWIR01310KMD(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerSingle | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(5.0f).Mosaic(kMono).Tec(true, 96).TecTarget(50).MaxGain(1500).Exposure(50, 60000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::atr3swir01310kmd
