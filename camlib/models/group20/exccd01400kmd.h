// EXCCD01400KMD (exccd01400kmd): the 1360 x 1024 cooled CCD sensor on USB 2.0;
// monochrome, 4.65 um pixels. Its camera object is not built yet: its row
// refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kmd {

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMD", "exccd01400kmd")
    .Usb(0x9143)
    .Flags(f::kVariant1 | f::kMono | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At12).PixelSize(4.65f)
    .Mosaic(kMono).MaxGain(500).Exposure(127, 60000000, 110000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd01400kmd
