// EXCCD01400KPB (exccd01400kpb): the 1360 x 1024 CCD sensor on USB 2.0; colour,
// 6.45 um pixels. Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPB", "exccd01400kpb")
    .Usb(0x8141)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15).PixelSize(6.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour01400kpb).MaxGain(500).Exposure(126, 240000000, 12000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd01400kpb
