// EXCCD01400KPG (exccd01400kpg): the 1360 x 1024 CCD sensor, on USB 2.0; colour, 4.65 um pixels.
// Its board tells at every open which form the front end takes; its
// setup-field program differs from EXCCD01400KMF's in four rows.
// Its start-up programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_first_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kpg {

inline constexpr AfeReplacement kRows[] = {{0x31, 0xD01}, {0x51, 0x370320}, {0x52, 0x370320}, {0x65, 0x13C0FC}};
inline constexpr CcdSensor kSensor = [] {
  CcdSensor s = Ccd1360(CcdAfeForm::kAskedForm);
  s.afeRows.rows = kRows;
  s.afeRows.count = 4;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPG", "exccd01400kpg")
    .Usb(0x8146)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kRGGB).Curve()
    .Colour(kColour01400kpf).MaxGain(500).Exposure(127, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{440, kEntry}};

}  // namespace vantrel::group21::exccd01400kpg
