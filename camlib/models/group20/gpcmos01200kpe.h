// GPCMOS01200KPE (gpcmos01200kpe): the 1280 x 960 CMOS sensor with a guide
// port, on USB 2.0; colour, 3.75 um pixels. The later camera of the third
// revision (sensor_2402_revisions.h) as GPCMOS01200KME, its window's columns
// one further right.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402.h"
#include "models/common/sensor_2402_revisions.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos01200kpe {

// Revision, digital gain, depth control, stopped after the reset, short
// pauses, start-up program; fixed clock, slow-clock bound, truncated lines,
// hold before a trigger, column shift.
// clang-format off
inline constexpr Sensor2402Camera kCamera = {
    Revision2402::kThird, true, true, false, true, Rows(sensor2402rev::kTenRows),
    &sensor2402rev::kFortyTwoMHz, 100000000, true, true, 1};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPE", "gpcmos01200kpe")
    .Usb(0x1003)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle
        | f::kBlackLevel | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960At30).PixelSize(3.75f).Mosaic(kRGGB)
    .Colour(kNeutral).MaxGain(1000).Exposure(115, 800000000, 85000).TriggerTimeout(102, 12000, 20000)
    .Factory(Sensor2402RevisionFactory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS01200KME and GPCMOS01200KPE: the same board for the later cameras of the sensor.
    Sensor2402BoardProfile<kEntry>().WideSamplesByRequestIndex(0x22).RunFlag(0x22),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpe
