// UCMOS01900KPC (ucmos01900kpc): the 1600 x 1200 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// The camera is in ucmos01900kpc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01900kpc {

ICam* NewUcmos01900kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 15, 1, 1}, {800, 600, 50, 2, 1}, {400, 300, 80, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPC", "ucmos01900kpc")
    .Usb(0x5002)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(NewUcmos01900kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01900KPB and UCMOS01900KPC: the same board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x5002).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01900kpc
