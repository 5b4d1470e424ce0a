// GPCMOS01200KPA (gpcmos01200kpa): the 1280 x 960 Sony CMOS sensor with a guide
// port; colour, 3.75 um pixels. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos01200kpa {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 120, 1, 1}, {640, 480, 240, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPA", "gpcmos01200kpa")
    .Usb3(0x1007, 0x100C, u"GPCMOS01200KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(3.75f)
    .Mosaic(kRGGB).Skipping().ConversionGain(1).Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpa
