// EXCCD05000KMA (exccd05000kma): the 2448 x 2040 CCD sensor, on USB 2.0; monochrome, 3.45 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kma {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KMA", "exccd05000kma")
    .Usb(0x8527)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes2448x2040).Stills(2).PixelSize(3.45f)
    .Mosaic(kMono).MaxGain(500).Exposure(230, 60000000, 12000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::exccd05000kma
