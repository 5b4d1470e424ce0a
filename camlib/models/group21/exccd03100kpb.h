// EXCCD03100KPB (exccd03100kpb): the 2048 x 1536 CCD sensor, on USB 2.0; colour, 3.45 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::exccd03100kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD03100KPB", "exccd03100kpb")
    .Usb(0x8316)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2048x1536).PixelSize(3.45f).FrameBytes(3321856)
    .BlockSize(524288).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour03100kpa).MaxGain(500)
    .Exposure(200, 60000000, 50000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::exccd03100kpb
