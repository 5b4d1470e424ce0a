// UCMOS09850KPH (ucmos09850kph): the 3584 x 2748 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor's whole windows at 1:1, 2:1 and 4:1, binned or skipped, no region; the
// camera is in ucmos09850kph.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos09850kph {

ICam* NewUcmos09850kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPH", "ucmos09850kph")
    .Usb(0x6B10)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748).Stills(3).PixelSize(1.67f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 300000).Factory(NewUcmos09850kph);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{570, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPH: UCMOS09850KPD's board and sensor, identified by 0x2C in the first byte of
    // its register 0 at the start.
    CmosBoardProfile(0x6B10).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos09850kph
