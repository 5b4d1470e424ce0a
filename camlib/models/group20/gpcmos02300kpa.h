// GPCMOS02300KPA (gpcmos02300kpa): the 1920 x 1200 Sony CMOS sensor with a
// guide port; colour, 3.75 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos02300kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02300KPA", "gpcmos02300kpa")
    .Usb3(0xE317, 0xE217, u"GPCMOS02300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny
        | f::kRaw8).Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral)
    .MaxGain(5000).Exposure(25, 1000000000, 94000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos02300kpa
