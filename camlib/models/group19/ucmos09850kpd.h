// UCMOS09850KPD (ucmos09850kpd): the 3584 x 2748 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped; colour, 1.67 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos09850kpd {

inline constexpr ResolutionRow kResolutions[] = {{3584, 2748, 3, 1, 1}, {1792, 1374, 12, 2, 1}, {896, 684, 30, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPD", "ucmos09850kpd")
    .Usb(0x1188)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(1.67f)
    .Mosaic(kGBRG).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(400, 2000000, 300000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos09850kpd
