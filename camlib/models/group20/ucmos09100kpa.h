// UCMOS09100KPA (ucmos09100kpa): the 3488 x 2616 CMOS sensor on USB 2.0;
// colour, 1.67 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos09100kpa {

inline constexpr ResolutionRow kResolutions[] = {{3488, 2616, 5, 1, 1}, {1744, 1308, 10, 2, 1}, {872, 654, 52, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09100KPA", "ucmos09100kpa")
    .Usb(0xF900)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 6400).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos09100kpa
