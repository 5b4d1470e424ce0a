// UCMOS01230KMA: the monochrome 1280 x 960 sensor of 3.75 um pixels, read in
// full and binned by 2: the sensor that answers 0x2402 (common/sensor_2402.h),
// written directly, its stream run by the board's stream request; the open
// checks no chip.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::ucmos01230kma {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 30, 1, 1}, {640, 480, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01230KMA", "ucmos01230kma")
    .Usb(0x1002)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kRaw8)
    .Speed(4, 4).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(1000).Exposure(115, 800000000, 85000).TriggerTimeout(102, 12000, 20000).Factory(NewSensor2402Camera);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01230KMA: its sensor answers its identifier in register 0x3000, read high byte first; the
    // sensor's own span registers give the frame; 12-bit samples by the stream request, high bits first;
    // the stream request's run flag runs and stops the frames.
    Sensor2402BoardProfile<kEntry>().RunFlag(0x22),
};
// clang-format on

}  // namespace vantrel::group14::ucmos01230kma
