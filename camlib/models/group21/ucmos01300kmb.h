// UCMOS01300KMB (ucmos01300kmb): the 1280 x 1024 CMOS sensor, on USB 2.0; monochrome, 5.2 um pixels.
// The monochrome 1280 x 1024 sensor's camera; it is in ucmos01300kmb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01300kmb {

ICam* NewUcmos01300kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KMB", "ucmos01300kmb")
    .Usb(0x6131)
    .Flags(f::kVariant0 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(5.2f).Mosaic(kMono)
    .MaxGain(300).Exposure(96, 500000, 6400).Factory(NewUcmos01300kmb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KMB: the same board and sensor.
    CmosBoardProfile(0x6131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01300kmb
