// UCMOS16160KPA (ucmos16160kpa): the 4632 x 3488 CMOS sensor on USB 2.0;
// colour, 1.335 um pixels. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos16160kpa {

inline constexpr ResolutionRow kResolutions[] = {{4632, 3488, 2, 1, 1}, {2320, 1740, 7, 2, 1}, {1536, 1160, 15, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS16160KPA", "ucmos16160kpa")
    .Usb(0x1189)
    .Flags(kUsb2Row).Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.335f).Mosaic(kBGGR).Curve()
    .Colour(kNeutral).MaxGain(1000).Exposure(100, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos16160kpa
