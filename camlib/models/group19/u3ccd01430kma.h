// U3CCD01430KMA (u3ccd01430kma): the 1376 x 1040 Sony CCD, uncooled;
// monochrome, 6.45 um pixels. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::u3ccd01430kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD01430KMA", "u3ccd01430kma")
    .Usb3(0x1083, 0x1097, u"U3CCD01430KMA(USB2.0)")
    .Flags(kUncooledCcdRow | f::kMono).Speed(2, 2).Resolutions(kRes1376x1040).PixelSize(6.45f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kMono).MaxGain(4700).Exposure(60, 1000000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::u3ccd01430kma
