// UCMOS04090KPA: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip, in four crops. Its camera object is not built yet: its row is
// listed and refuses the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos04090kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 8, 1, 1}, {2040, 1520, 11, 1, 1}, {1512, 1512, 13, 1, 1}, {1344, 760, 30, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS04090KPA", "ucmos04090kpa")
    .Usb(0x1475)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::ucmos04090kpa
