// EXCCD05000KPA (exccd05000kpa): the cooled 2448 x 2040 CCD on USB 2.0,
// colour, 3.45 um pixels, its front end holding the whole timing in two
// sensor modes: the full frame and an 816 x 680 mode, switched for stills;
// its board tells at every open which form the front end takes. Its mode
// programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd05000kpa {

inline constexpr CcdModesSensor kSensor = Ccd2448Modes();

inline constexpr ResolutionRow kResolutions[] = {{2448, 2040, 4, 1, 1}, {816, 680, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {78, 50, 87}, {1.035416, -0.201492, 0.166076, -0.241309, 1.310634, -0.069325, -0.048737, -0.257595, 1.306332}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPA", "exccd05000kpa")
    .Usb(0x9520)
    .Flags(f::kVariant1 | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).Stills(2).PixelSize(3.45f)
    .Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(500).Exposure(224, 240000000, 12000).Factory(CcdModesFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{600, kEntry}};

}  // namespace vantrel::group20::exccd05000kpa
