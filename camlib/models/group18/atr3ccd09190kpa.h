// ATR3CCD09190KPA (atr3ccd09190kpa): the 3388 x 2712 cooled Sony CCD with four
// I/O lines; colour, 3.69 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3ccd09190kpa {

inline constexpr ResolutionRow kResolutions[] = {{3388, 2712, 7, 1, 1}, {1694, 1356, 7, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD09190KPA", "atr3ccd09190kpa")
    .Usb3(0x101D, 0x1031, u"ATR3CCD09190KPA(USB2.0)")
    .Flags(kCcdRow).Speed(1, 1).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(3.69f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kNeutral).MaxGain(4300)
    .Exposure(60, 3600000000, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3ccd09190kpa
