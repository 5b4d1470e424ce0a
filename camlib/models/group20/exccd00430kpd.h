// EXCCD00430KPD (exccd00430kpd): the 748 x 578 interlaced CCD sensor read in
// two fields, on USB 2.0; colour, 8.6 x 8.3 um pixels. Its camera object is not
// built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kpd {

inline constexpr ColourData kColour = {
    {310, 256, 454}, {1.568119, -0.439574, -0.128545, -0.016967, 1.17203, -0.155063, 0.051713, -0.836313, 1.7846}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPD", "exccd00430kpd")
    .Usb(0x8044)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578).PixelSize(8.6f, 8.3f).FrameBytes(928944)
    .BlockSize(95744).Mosaic(kGBRG).Fields(2).Colour(kColour).MaxGain(500).Exposure(203, 3600000000u, 50000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd00430kpd
