// UCMOS03100KPL (ucmos03100kpl): the 2048 x 1536 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// The camera is in ucmos03100kpl.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos03100kpl {

ICam* NewUcmos03100kpl(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 30, 2, 1}, {512, 384, 43, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPL", "ucmos03100kpl")
    .Usb(0x5003)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(NewUcmos03100kpl);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPK and UCMOS03100KPL: UCMOS03100KPE's board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x5003).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos03100kpl
