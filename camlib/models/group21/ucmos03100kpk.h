// UCMOS03100KPK (ucmos03100kpk): the 2048 x 1536 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// Its clock, blanking and window go with its region of interest; the camera is in ucmos03100kpk.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos03100kpk {

ICam* NewUcmos03100kpk(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 20, 2, 1}, {680, 510, 43, 3, 1}};
inline constexpr ColourData kColour = {
    {115, 100, 122}, {1.464067, -0.603282, 0.139215, -0.285173, 1.233113, 0.05206, -0.059892, -0.868386, 1.928278}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPK", "ucmos03100kpk")
    .Usb(0x6310)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(NewUcmos03100kpk);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPK and UCMOS03100KPL: UCMOS03100KPE's board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x6310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos03100kpk
