// GPCMOS01200KPB (gpcmos01200kpd): the 1280 x 960 CMOS sensor with a guide
// port, on USB 2.0; colour, 3.75 um pixels. GPCMOS01200KPB's third revision
// (sensor_2402_revisions.h), with the trigger and shorter pauses.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402.h"
#include "models/common/sensor_2402_revisions.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos01200kpd {

// Revision, digital gain, depth control, stopped after the reset, short
// pauses, start-up program.
// clang-format off
inline constexpr Sensor2402Camera kCamera = {
    Revision2402::kThird, true, true, false, true, Rows(sensor2402rev::kTenRows)};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPB", "gpcmos01200kpd")
    .Usb(0xB133)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle
        | f::kBlackLevel | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960At18).PixelSize(3.75f).Mosaic(kGBRG)
    .Colour(kNeutral).MaxGain(1000).Exposure(180, 800000000, 85000).TriggerTimeout(102, 12000, 20000)
    .Factory(Sensor2402RevisionFactory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS01200KMA to GPCMOS01200KPD: the 0x2402 sensor's board whose stream request carries a
    // run flag in its value, the sample width in its index.
    Sensor2402BoardProfile<kEntry>().WideSamplesByRequestIndex(0x22).RunFlag(0x22),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpd
