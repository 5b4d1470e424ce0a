// EXCCD01400KMG (exccd01400kmg): the 1360 x 1024 CCD sensor, on USB 2.0; monochrome, 4.65 um pixels.
// Its camera object is not built yet: its row refuses the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kmg {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMG", "exccd01400kmg")
    .Usb(0x8149)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kMono)
    .MaxGain(500).Exposure(127, 60000000, 110000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::exccd01400kmg
