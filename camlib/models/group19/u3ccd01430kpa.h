// U3CCD01430KPA (u3ccd01430kpa): the 1376 x 1040 Sony CCD, uncooled; colour,
// 6.45 um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::u3ccd01430kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD01430KPA", "u3ccd01430kpa")
    .Usb3(0x1082, 0x1096, u"U3CCD01430KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(2, 2).Resolutions(kRes1376x1040).PixelSize(6.45f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kRGGB).Curve().Colour(kNeutral).MaxGain(4700).Exposure(60, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::u3ccd01430kpa
