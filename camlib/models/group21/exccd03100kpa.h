// EXCCD03100KPA (exccd03100kpa): the 2048 x 1536 CCD sensor, on USB 2.0; colour, 3.45 um pixels.
// Sent as two interlaced fields; its board tells at every open which
// form the front end takes.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd03100kpa {

inline constexpr CcdSensor kSensor = Ccd2048Fields();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD03100KPA", "exccd03100kpa")
    .Usb(0x8311)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2048x1536).PixelSize(3.45f).FrameBytes(3321856)
    .BlockSize(524288).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour03100kpa).MaxGain(500)
    .Exposure(200, 60000000, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{480, kEntry}};

}  // namespace vantrel::group21::exccd03100kpa
