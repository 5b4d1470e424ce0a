// UCMOS01300KMA (ucmos01300kma): the 1280 x 1024 CMOS sensor on USB 2.0;
// monochrome, 5.2 um pixels. Its firmware takes the sensor's 8-bit registers
// under request numbers of its own (0x12 read, 0x13 write) and its speed
// as a request of its own; one resolution, the whole sensor. The camera is
// in ucmos01300kma.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01300kma {

ICam* NewUcmos01300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KMA", "ucmos01300kma")
    .Usb(0xA131)
    .Flags(f::kVariant0 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(5.2f).Mosaic(kMono)
    .MaxGain(300).Exposure(96, 750000, 6400).Factory(NewUcmos01300kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KMA: a CMOS board that carries the monochrome 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open.
    CmosBoardProfile(0xA131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01300kma
