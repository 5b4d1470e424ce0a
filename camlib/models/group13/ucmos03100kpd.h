// UCMOS03100KPD: the colour 2048 x 1536 sensor of 2.5 um pixels with frame
// memory. Its camera object is not built yet: its row is listed and refuses the
// open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos03100kpd {

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPD", "ucmos03100kpd")
    .Usb(0x1430)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(105, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::ucmos03100kpd
