// EXCCD01400KPC (exccd01400kpc, listed as EXCCD01400KPB): the colour twin of
// EXCCD01400KMB, its row telling the Bayer mosaic, on USB 2.0; 1360 x 1024
// on the fixed 1834-clock line, without a frame gate, 6.45 um pixels. Its
// open sends the legacy steps on early firmware. Its tone curve is known
// only in part and is not installed.
#pragma once

#include "models/group20/ccd_1360_fixed.h"
#include "models/group20/ccd_tone_curve_a.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kpc {

inline constexpr CcdSensor kSensor = Ccd1360Fixed(true);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPB", "exccd01400kpc")
    .Usb(0x814E)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15).PixelSize(6.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour01400kpb).MaxGain(500).Exposure(126, 240000000, 12000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace vantrel::group20::exccd01400kpc
