// UCMOS00920KPA (ucmos00920kpa): the 1280 x 720 CMOS sensor on USB 2.0; colour,
// 1.4 um pixels. Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos00920kpa {

inline constexpr ResolutionRow kResolutions[] = {{1280, 720, 24, 1, 1}, {1280, 720, 24, 1, 1}, {1100, 800, 24, 1, 1},
                                                 {1100, 800, 28, 1, 1}, {1100, 800, 28, 1, 1}, {1024, 768, 28, 1, 1},
                                                 {1024, 768, 28, 1, 1}, {1024, 768, 28, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS00920KPA", "ucmos00920kpa")
    .Usb(0xFC15)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(1.4f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour13500kpa).MaxGain(300).Exposure(400, 2000000, 85000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos00920kpa
