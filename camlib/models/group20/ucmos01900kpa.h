// UCMOS01900KPA (ucmos01900kpa): the 1600 x 1200 CMOS sensor on USB 2.0,
// read whole at 1:1 or 2:1; colour, 3.2 um pixels. The sensor's 8-bit
// registers take the speed's blanking and clock divider at once. The camera
// is in ucmos01900kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01900kpa {

ICam* NewUcmos01900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPA", "ucmos01900kpa")
    .Usb(0xF200)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(2).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour03100kpg).MaxGain(300).Exposure(128, 2000000, 1280).Factory(NewUcmos01900kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{420, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01900KPA: the CMOS board with the colour 1600 x 1200 8-bit sensor, read whole at 1:1 or
    // 2:1 (0x22 = 0x11).
    CmosBoardProfile(0xF200).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01900kpa
