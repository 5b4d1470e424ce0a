// EXCCD02000KPA (exccd02000kpa): the 1600 x 1200 CCD sensor, on USB 2.0; colour, 4.4 um pixels.
// Its board tells at every open which form the front end takes and
// the mosaic with it.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd02000kpa {

inline constexpr CcdSensor kSensor = Ccd1600();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD02000KPA", "exccd02000kpa")
    .Usb(0x8200)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1600x1200).PixelSize(4.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour02000kpa).MaxGain(500).Exposure(135, 60000000, 100000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{460, kEntry}};

}  // namespace vantrel::group21::exccd02000kpa
