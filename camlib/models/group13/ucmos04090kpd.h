// UCMOS04090KPD: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip, second build, with conversion gain. Its camera object is not
// built yet: its row is listed and refuses the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos04090kpd {

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 8, 1, 1}, {1344, 760, 29, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS04090KPD", "ucmos04090kpd")
    .Usb(0x1524)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(800).Exposure(200, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::ucmos04090kpd
