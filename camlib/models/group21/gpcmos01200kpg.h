// GPCMOS01200KPG (gpcmos01200kpg): the 1280 x 960 CMOS sensor, on USB 2.0; colour, 3.75 um pixels.
// A guide camera of the sensor that answers 0x2402 (common/sensor_2402_revisions.h) on
// the second revision's forms, 8-bit samples only: the clock and line by speed and
// region width, the slow clock past 89 s, truncated exposure lines, 2 ms between the
// window and the sensor's start; a sensor that never answers fails the start after 2 s.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402.h"
#include "models/common/sensor_2402_revisions.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::gpcmos01200kpg {

// Revision, digital gain, depth control, stopped after the reset, short
// pauses, start-up program; fixed clock, slow-clock bound, truncated lines,
// hold before a trigger, column shift; the window's pause before the start,
// the identifier's bound.
// clang-format off
inline constexpr group20::Sensor2402Camera kCamera = {
    group20::Revision2402::kSecond, false, true, false, false, Rows(group20::sensor2402rev::kTenRows),
    nullptr, 89000000, true, false, 0, 2, 2000};

inline constexpr Model kEntry = Model(u"GPCMOS01200KPG", "gpcmos01200kpg")
    .Usb(0x0A12)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960).PixelSize(3.75f)
    .Mosaic(kGBRG).Curve().Colour(kNeutral).MaxGain(1000).Exposure(180, 800000000, 85000)
    .Factory(group20::Sensor2402RevisionFactory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{580, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS01200KPG: the same board, 8-bit samples only.
    Sensor2402BoardProfile<kEntry>().WideSamplesByRequestIndex(0x22),
};
// clang-format on

}  // namespace vantrel::group21::gpcmos01200kpg
