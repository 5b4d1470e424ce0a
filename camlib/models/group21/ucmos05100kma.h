// UCMOS05100KMA (ucmos05100kma): the 2592 x 1944 CMOS sensor, on USB 2.0; monochrome, 2.2 um pixels.
// The camera is in ucmos05100kma.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos05100kma {

ICam* NewUcmos05100kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KMA", "ucmos05100kma")
    .Usb(0x6511)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kRaw8).Speed(6, 6).Resolutions(kRes2592x1944)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kMono).Skipping().MaxGain(300).Exposure(294, 2000000, 70000)
    .Factory(NewUcmos05100kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KMA, UCMOS05100KPG (both identifiers) and UCMOS05100KPH: the same board with the
    // monochrome and the colour 2592 x 1944 sensor.
    CmosBoardProfile(0x6511).Sensor(2592, 1944, true, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos05100kma
