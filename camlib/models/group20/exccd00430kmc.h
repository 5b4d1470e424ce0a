// EXCCD00430KMC (exccd00430kmc): the 748 x 578 interlaced CCD sensor read in
// two fields, on USB 2.0; monochrome, 8.6 x 8.3 um pixels. Its camera object is
// not built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kmc {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KMC", "exccd00430kmc")
    .Usb(0x8045)
    .Flags(f::kVariant2 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578).PixelSize(8.6f, 8.3f)
    .BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500).Exposure(203, 3600000000u, 50000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd00430kmc
