// EXCCD05000KPF (exccd05000kpf): the colour twin of EXCCD05000KMA on USB 2.0, 2448 x 2040 and 816 x 680, 3.45 um
// pixels. Its programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kpf {

inline constexpr CcdTimedModesSensor kSensor = Ccd2448Second();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPF", "exccd05000kpf")
    .Usb(0x8526)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes2448x2040).Stills(2).PixelSize(3.45f).Mosaic(kGBRG)
    .Curve().Colour(kColour05000kpe).MaxGain(500).Exposure(230, 60000000, 12000).Factory(CcdTimedModesFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{560, kEntry}};

}  // namespace vantrel::group21::exccd05000kpf
