// UCMOS09850KPG (ucmos09850kpg): the 3584 x 2748 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor holds its window, output size, line and frame lengths; a new
// speed or bin/skip mode reaches it with the window before the next frame.
// The camera is in ucmos09850kpg.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos09850kpg {

ICam* NewUcmos09850kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPG", "ucmos09850kpg")
    .Usb(0x6010)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748).Stills(3)
    .PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 300000).Factory(NewUcmos09850kpg);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos09850kpg
