// EXCCD01400KMB (exccd01400kmb, listed as EXCCD01400KMA): the 1360 x 1024
// progressive CCD on USB 2.0 on one fixed line of 1834 clocks at 14.3182 or
// 28.6364 MHz, without a frame gate; monochrome, 6.45 um pixels. Its board
// is opened without the legacy steps.
#pragma once

#include "models/group20/ccd_1360_fixed.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kmb {

inline constexpr CcdSensor kSensor = Ccd1360Fixed(false);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMA", "exccd01400kmb")
    .Usb(0x814F)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15).PixelSize(6.45f).Mosaic(kMono)
    .MaxGain(500).Exposure(126, 240000000, 12000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

}  // namespace vantrel::group20::exccd01400kmb
