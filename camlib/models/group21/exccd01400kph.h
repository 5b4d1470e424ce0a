// EXCCD01400KPH (exccd01400kph): the colour twin of EXCCD01400KMG on USB 2.0, 1360 x 1024, 4.65 um pixels: the same
// program, gain 100 % 7.73 times, and its exposure taken into 127 us to 60 s first. Its programs are known only in
// part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kph {

inline constexpr CcdSensor kSensor = [] {
  CcdSensor s = SecondRevisionCcd(&kAfeSecond1360, {474, 1834, 0, 30, 1054}, CcdExposure::kLineTime, 773, 335, true);
  s.exposureMin = 127;
  s.exposureMax = 60000000;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPH", "exccd01400kph")
    .Usb(0x8148)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kRGGB).Curve()
    .Colour(kColour01400kpf).MaxGain(500).Exposure(127, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{450, kEntry}};

}  // namespace vantrel::group21::exccd01400kph
