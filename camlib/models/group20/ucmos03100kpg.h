// UCMOS03100KPG (ucmos03100kpg): the 2048 x 1536 CMOS sensor on USB 2.0;
// colour, 3.2 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos03100kpg {

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPG", "ucmos03100kpg")
    .Usb(0xA310)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kRaw8).Speed(5, 5).Resolutions(kRes2048x1536).Stills(3).PixelSize(3.2f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour03100kpg).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos03100kpg
