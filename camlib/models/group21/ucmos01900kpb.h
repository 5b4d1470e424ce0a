// UCMOS01900KPB (ucmos01900kpb): the 1600 x 1200 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01900kpb {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPB", "ucmos01900kpb")
    .Usb(0x6201)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(300).Exposure(128, 2000000, 1280).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::ucmos01900kpb
