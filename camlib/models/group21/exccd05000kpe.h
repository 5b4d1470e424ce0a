// EXCCD05000KPE (exccd05000kpe): the 2448 x 2040 CCD sensor, on USB 2.0; colour, 3.45 um pixels.
// Its front end holding the whole timing in two sensor modes, the full
// frame and an 816 x 680 one switched for stills; its board tells at every
// open which form the front end takes.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kpe {

inline constexpr CcdModesSensor kSensor = Ccd2448Modes();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPE", "exccd05000kpe")
    .Usb(0x8520)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes2448x2040).Stills(2).PixelSize(3.45f).Mosaic(kGBRG)
    .Curve().Colour(kColour05000kpe).MaxGain(500).Exposure(230, 60000000, 12000).Factory(CcdModesFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{550, kEntry}};

}  // namespace vantrel::group21::exccd05000kpe
