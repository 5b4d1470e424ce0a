// ATR3CCD12050KMA (atr3ccd12050kma): the 4248 x 2836 cooled Sony CCD with four
// I/O lines; monochrome, 3.1 um pixels. Its camera object is not built yet:
// its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3ccd12050kma {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD12050KMA", "atr3ccd12050kma")
    .Usb3(0x1022, 0x1036, u"ATR3CCD12050KMA(USB2.0)")
    .Flags(kCcdRow | f::kMono).Speed(1, 1).Resolutions(kRes4248x2836).Fan(4).IoLines(4).PixelSize(3.1f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kMono).Tec(true, 106).MaxGain(3900).Exposure(60, 3600000000, 100000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3ccd12050kma
