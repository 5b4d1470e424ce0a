// U3CCD12050KPA (u3ccd12050kpa): the 4248 x 2836 Sony CCD, uncooled; colour,
// 3.1 um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::u3ccd12050kpa {

inline constexpr ResolutionRow kResolutions[] = {{4248, 2836, 4, 1, 1}, {2124, 1418, 4, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD12050KPA", "u3ccd12050kpa")
    .Usb3(0x1090, 0x10A4, u"U3CCD12050KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.1f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(4500).Exposure(60, 1000000000, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::u3ccd12050kpa
