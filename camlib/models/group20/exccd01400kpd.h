// EXCCD01400KPD (exccd01400kpd): the colour twin of EXCCD01400KMC on USB
// 2.0, 1360 x 1024, 6.45 um pixels, its front end in the setup-field form.
// Its start-up program is known only in part, so it runs against the
// simulator; its tone curve (kToneCurveAKnown) is known only in part too
// and is not installed.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/ccd_tone_curve_a.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kpd {

inline constexpr CcdSensor kSensor = Ccd1360CooledSplit();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPD", "exccd01400kpd")
    .Usb(0x9141)
    .Flags(f::kVariant1 | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15).PixelSize(6.45f).Mosaic(kGBRG)
    .Curve().Colour(kColour01400kpb).MaxGain(500).Exposure(126, 240000000, 12000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{580, kEntry}};

}  // namespace vantrel::group20::exccd01400kpd
