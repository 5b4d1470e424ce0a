// UCMOS13500KPC (ucmos13500kpc): the 4096 x 3288 CMOS sensor, on USB 2.0; colour, 1.4 um pixels.
// Two sensor builds, told apart at the open, with their own clocks, line
// lengths and programs. The camera is in ucmos13500kpc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos13500kpc {

ICam* NewUcmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4096, 3288, 3, 1, 1}, {2048, 1644, 11, 2, 1}, {1024, 822, 32, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS13500KPC", "ucmos13500kpc")
    .Usb(0x6014)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(1.4f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpb).MaxGain(300)
    .Exposure(400, 2000000, 85000).Factory(NewUcmos13500kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
};
// clang-format on

}  // namespace vantrel::group21::ucmos13500kpc
