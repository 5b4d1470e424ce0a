// ATR3CCD01430KPA (atr3ccd01430kpa): the 1376 x 1040 cooled Sony CCD with four
// I/O lines; colour, 6.45 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3ccd01430kpa {

inline constexpr ResolutionRow kResolutions[] = {{1376, 1040, 25, 1, 1}, {688, 520, 25, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01430KPA", "atr3ccd01430kpa")
    .Usb3(0x11D4, 0x11D5, u"ATR3CCD01430KPA(USB2.0)")
    .Flags(kCcdRow).Speed(2, 2).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.45f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kNeutral).MaxGain(4700)
    .Exposure(60, 3600000000, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3ccd01430kpa
