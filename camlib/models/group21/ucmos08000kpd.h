// UCMOS08000KPD (ucmos08000kpd): the 3264 x 2448 CMOS sensor, on USB 2.0; colour, 1.75 um pixels.
// The sensor's speed is its PLL multiplier; its window is always the
// resolution's whole frame, so a region is cut by the host.
// The camera is in ucmos08000kpd.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos08000kpd {

ICam* NewUcmos08000kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ColourData kColour = {
    {256, 256, 256}, {2.73213, -2.18082, 0.448695, -0.708726, 2.55703, -0.848302, -0.321091, -1.84789, 3.16898}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPD", "ucmos08000kpd")
    .Usb(0x6800)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(2, 2).Resolutions(kRes3264x2448).Stills(3).PixelSize(1.75f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300).Exposure(427, 2000000, 150000)
    .Factory(NewUcmos08000kpd);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoardProfile(0x6800).Chip(simchip::kSensor, 0x3000, 0x2B00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos08000kpd
