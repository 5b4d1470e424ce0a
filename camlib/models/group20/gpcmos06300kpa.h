// GPCMOS06300KPA (gpcmos06300kpa): the 3040 x 2048 Sony CMOS sensor with a
// guide port; colour, 2.4 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos06300kpa {

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 35, 1, 1}, {1520, 1024, 51, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS06300KPA", "gpcmos06300kpa")
    .Usb3(0x100B, 0x1010, u"GPCMOS06300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f)
    .Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos06300kpa
