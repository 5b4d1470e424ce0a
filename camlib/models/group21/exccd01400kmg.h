// EXCCD01400KMG (exccd01400kmg): the 1360 x 1024 progressive CCD of the second board revision on USB 2.0,
// monochrome, 4.65 um pixels; gain 100 % is 15.46 times. Its programs are known only in part, so it runs against the
// simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd01400kmg {

inline constexpr CcdSensor kSensor =
    SecondRevisionCcd(&kAfeSecond1360, {474, 1834, 0, 30, 1054}, CcdExposure::kLineTime, 1546, 507, true);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMG", "exccd01400kmg")
    .Usb(0x8149)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024).PixelSize(4.65f).Mosaic(kMono)
    .MaxGain(500).Exposure(127, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{420, kEntry}};

}  // namespace vantrel::group21::exccd01400kmg
