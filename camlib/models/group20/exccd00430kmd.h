// EXCCD00430KMD (exccd00430kmd): the 748 x 578 interlaced CCD sensor read in
// two fields, on USB 2.0; monochrome, 8.6 x 8.3 um pixels. Its camera object is
// not built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kmd {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KMD", "exccd00430kmd")
    .Usb(0x8047)
    .Flags(f::kVariant2 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578).PixelSize(8.6f, 8.3f)
    .FrameBytes(928944).BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500).Exposure(203, 3600000000u, 50000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd00430kmd
