// U3CCD09190KPA (u3ccd09190kpa): the 3388 x 2712 Sony CCD, uncooled; colour,
// 3.69 um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::u3ccd09190kpa {

inline constexpr ResolutionRow kResolutions[] = {{3388, 2712, 7, 1, 1}, {1694, 1356, 7, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD09190KPA", "u3ccd09190kpa")
    .Usb3(0x108C, 0x10A0, u"U3CCD09190KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.69f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kRGGB).Curve().Colour(kNeutral).MaxGain(4500).Exposure(60, 1000000000, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::u3ccd09190kpa
