// UCMOS01200KPF (ucmos01200kpf): the 1280 x 960 CMOS sensor, on USB 2.0; colour, 3.75 um pixels.
// The 0x2402 sensor's USB 2.0 camera at five speeds; it is in ucmos01200kpf.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01200kpf {

ICam* NewUcmos01200kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.671224, -0.264278, -0.406946, -0.382681, 1.586954, -0.204273, 0.031388, -0.615469, 1.58408}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPF", "ucmos01200kpf")
    .Usb(0x6122)
    .Flags(f::kVariant0 | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960).Stills(2).PixelSize(3.75f).Mosaic(kGBRG)
    .Curve().Colour(kColour).MaxGain(300).Exposure(400, 2000000, 85000).Factory(NewUcmos01200kpf);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPF: the same board and sensor.
    CmosBoardProfile(0x6122).Chip(simchip::kSensor, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01200kpf
