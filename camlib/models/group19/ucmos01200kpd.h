// UCMOS01200KPD (ucmos01200kpd): the 1280 x 960 CMOS sensor on USB 2.0 at 20
// frames a second; colour, 3.75 um pixels. Its camera object is not built yet:
// its rows refuse the open.
#pragma once

#include "models/common/colour_1280x960.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos01200kpd {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPD", "ucmos01200kpd")
    .Usb(0x11FC)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(colour1280x960::kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos01200kpd
