// GPCMOS02300KMA (gpcmos02300kma): the 1920 x 1200 Sony CMOS sensor with a
// guide port; monochrome, 5.86 um pixels. Its camera object is not built yet:
// its rows refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos02300kma {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 60, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02300KMA", "gpcmos02300kma")
    .Usb3(0x100A, 0x100F, u"GPCMOS02300KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(5.86f).Mosaic(kMono).BlackLevel(1).MaxGain(5000).Exposure(25, 1000000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos02300kma
