// EXCCD05000KMA (exccd05000kma): the 2448 x 2040 CCD of the second board revision on USB 2.0, monochrome, 3.45 um
// pixels, with its 816 x 680 mode for the preview; a still switches to the full frame's program with its gain traded
// for exposure time. Its programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kma {

inline constexpr CcdTimedModesSensor kSensor = Ccd2448Second();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KMA", "exccd05000kma")
    .Usb(0x8527)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes2448x2040).Stills(2).PixelSize(3.45f)
    .Mosaic(kMono).MaxGain(500).Exposure(230, 60000000, 12000).Factory(CcdTimedModesFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{540, kEntry}};

}  // namespace vantrel::group21::exccd05000kma
