// GPCMOS01200KPG (gpcmos01200kpg): the 1280 x 960 CMOS sensor, on USB 2.0; colour, 3.75 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::gpcmos01200kpg {

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPG", "gpcmos01200kpg")
    .Usb(0x0A12)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960).PixelSize(3.75f)
    .Mosaic(kGBRG).Curve().Colour(kNeutral).MaxGain(1000).Exposure(180, 800000000, 85000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::gpcmos01200kpg
