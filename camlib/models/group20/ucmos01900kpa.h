// UCMOS01900KPA (ucmos01900kpa): the 1600 x 1200 CMOS sensor on USB 2.0;
// colour, 3.2 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01900kpa {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPA", "ucmos01900kpa")
    .Usb(0xF200)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(2).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour03100kpg).MaxGain(300).Exposure(128, 2000000, 1280).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos01900kpa
