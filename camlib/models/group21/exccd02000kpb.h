// EXCCD02000KPB (exccd02000kpb): the 1600 x 1200 progressive CCD of the second board revision on USB 2.0, colour,
// 4.4 um pixels; gain 100 % is 5.61 times. Its programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd02000kpb {

inline constexpr CcdSensor kSensor =
    SecondRevisionCcd(&kAfeSecond1600, {358, 1958, 0, 28, 1228}, CcdExposure::kLineTime, 561, 256, true);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD02000KPB", "exccd02000kpb")
    .Usb(0x8206)
    .Flags(f::kVariant1 | f::kRaw8).Speed(1, 1).Resolutions(kRes1600x1200).PixelSize(4.4f).Mosaic(kGBRG).Curve()
    .Colour(kColour02000kpa).MaxGain(500).Exposure(135, 60000000, 100000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{470, kEntry}};

}  // namespace vantrel::group21::exccd02000kpb
