// EXCCD05000KPA (exccd05000kpa): the 2448 x 2040 cooled CCD sensor on USB 2.0;
// colour, 3.45 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd05000kpa {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2040, 4, 1, 1}, {816, 680, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {78, 50, 87}, {1.035416, -0.201492, 0.166076, -0.241309, 1.310634, -0.069325, -0.048737, -0.257595, 1.306332}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPA", "exccd05000kpa")
    .Usb(0x9520)
    .Flags(f::kVariant1 | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).Stills(2).PixelSize(3.45f)
    .Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(500).Exposure(224, 240000000, 12000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd05000kpa
