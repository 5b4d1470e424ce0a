// EXCCD05000KPC (exccd05000kpc): the 2560 x 1920 CCD sensor, on USB 2.0; colour, 3.4 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kpc {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPC", "exccd05000kpc")
    .Usb(0x8506)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2560x1920).PixelSize(3.4f).FrameBytes(10010624)
    .BlockSize(327680).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour05000kpb).MaxGain(500)
    .Exposure(203, 60000000, 50000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::exccd05000kpc
