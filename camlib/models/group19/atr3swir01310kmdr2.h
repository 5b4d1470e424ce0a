// ATR3SWIR01310KMD (atr3swir01310kmdr2): the 1280 x 1024 Sony
// short-wave-infrared sensor, cooled, second revision, with four I/O lines,
// eight regions at once and a precise frame rate; monochrome, 5 um pixels,
// shown under the display name of the first revision. Its camera object is not
// built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::atr3swir01310kmdr2 {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMD", "atr3swir01310kmdr2")
    .Usb3(0x138A, 0x138B, u"ATR3SWIR01310KMD(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerExternal | f::kBlackLevel | f::kVariantAny | f::kPreciseFrameRate |
           f::kLowNoise)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 96)
    .TecTarget(50).LowNoise().BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::atr3swir01310kmdr2
