// EXCCD01400KME (exccd01400kme): the 1360 x 1024 CCD sensor, on USB 2.0; monochrome, 4.65 um pixels.
// On the 8 MHz clock, its front end written in the setup-field form and
// holding the whole timing.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kme {

inline constexpr CcdSensor kSensor = Ccd1360At8MHz();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KME", "exccd01400kme")
    .Usb(0x7140)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kMono)
    .MaxGain(500).Exposure(227, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{400, kEntry}};

}  // namespace vantrel::group21::exccd01400kme
