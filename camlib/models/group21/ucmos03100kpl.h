// UCMOS03100KPL (ucmos03100kpl): the 2048 x 1536 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos03100kpl {

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 30, 2, 1}, {512, 384, 43, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPL", "ucmos03100kpl")
    .Usb(0x5003)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::ucmos03100kpl
