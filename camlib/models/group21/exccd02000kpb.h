// EXCCD02000KPB (exccd02000kpb): the 1600 x 1200 CCD sensor, on USB 2.0; colour, 4.4 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::exccd02000kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD02000KPB", "exccd02000kpb")
    .Usb(0x8206)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1600x1200).PixelSize(4.4f).Mosaic(kGBRG).Curve()
    .Colour(kColour02000kpa).MaxGain(500).Exposure(135, 60000000, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::exccd02000kpb
