// EXCCD01400KMF (exccd01400kmf): the 1360 x 1024 CCD sensor, on USB 2.0; monochrome, 4.65 um pixels.
// Its board tells at every open which form the front end takes.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kmf {

inline constexpr CcdSensor kSensor = [] {
  CcdSensor s = Ccd1360(CcdAfeForm::kAskedForm);
  s.gainK = 1546;
  s.gainOutOfRange = 507;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMF", "exccd01400kmf")
    .Usb(0x7141)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kMono)
    .MaxGain(500).Exposure(127, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{410, kEntry}};

}  // namespace vantrel::group21::exccd01400kmf
