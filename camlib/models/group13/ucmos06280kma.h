// UCMOS06280KMA: the monochrome 3072 x 2044 sensor of 2.4 um pixels behind the
// bridge chip, read in full and binned by 2. Its camera object is not built
// yet: its row is listed and refuses the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos06280kma {

inline constexpr ResolutionRow kResolutions[] = {{3072, 2044, 5, 1, 1}, {1536, 1022, 19, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS06280KMA", "ucmos06280kma")
    .Usb(0x14A2)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kRaw14 | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1).MaxGain(5000)
    .Exposure(244, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::ucmos06280kma
