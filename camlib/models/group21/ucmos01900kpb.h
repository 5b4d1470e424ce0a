// UCMOS01900KPB (ucmos01900kpb): the 1600 x 1200 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// The camera is in ucmos01900kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01900kpb {

ICam* NewUcmos01900kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPB", "ucmos01900kpb")
    .Usb(0x6201)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(300).Exposure(128, 2000000, 1280).Factory(NewUcmos01900kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01900KPB and UCMOS01900KPC: the same board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x6201).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01900kpb
