// UCMOS05100KPI (ucmos05100kpi): the 2592 x 1944 CMOS sensor, on USB 2.0; colour, 2.2 um pixels.
// The sensor's 8-bit registers hold its window, read mode and blanking, and
// its PLL follows the speed and resolution; the camera is in ucmos05100kpi.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos05100kpi {

ICam* NewUcmos05100kpi(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPI", "ucmos05100kpi")
    .Usb(0x0A51)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(6, 6).Resolutions(kRes2592x1944).Stills(3)
    .PixelSize(2.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Skipping().Colour(kColour05100kph).MaxGain(300)
    .Exposure(294, 2000000, 70000).Factory(NewUcmos05100kpi);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{590, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPI: UCMOS05100KPF's board and sensor, no identifier read.
    CmosBoardProfile(0x0A51).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group21::ucmos05100kpi
