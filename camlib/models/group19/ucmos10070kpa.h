// UCMOS09850KPD (ucmos10070kpa): the 3664 x 2748 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped; colour, 1.67 um pixels, shown under
// the display name of the 3584-wide camera. Its camera object is not built yet:
// its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos10070kpa {

inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 26, 2, 1}, {912, 686, 70, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPD", "ucmos10070kpa")
    .Usb(0x1237)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.67f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(100, 2000000, 150000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos10070kpa
