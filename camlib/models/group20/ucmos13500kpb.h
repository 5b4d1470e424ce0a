// UCMOS13500KPB (ucmos13500kpb): the 4096 x 3288 CMOS sensor on USB 2.0;
// colour, 1.4 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos13500kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS13500KPB", "ucmos13500kpb")
    .Usb(0xF014)
    .Flags(f::kVariant0 | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kRes4096x3288).Stills(3)
    .PixelSize(1.4f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpa).MaxGain(300)
    .Exposure(400, 2000000, 85000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos13500kpb
