// GPCMOS01200KPB (gpcmos01200kpd): the 1280 x 960 CMOS sensor with a guide
// port, on USB 2.0; colour, 3.75 um pixels. Its camera object is not built yet:
// its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos01200kpd {

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPB", "gpcmos01200kpd")
    .Usb(0xB133)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle
        | f::kBlackLevel | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960At18).PixelSize(3.75f).Mosaic(kGBRG)
    .Colour(kNeutral).MaxGain(1000).Exposure(180, 800000000, 85000).TriggerTimeout(102, 12000, 20000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpd
