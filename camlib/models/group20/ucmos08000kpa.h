// UCMOS08000KPA (ucmos08000kpa): the 3264 x 2448 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped at 2:1 and 4:1; colour, 1.67 um
// pixels. The sensor's 16-bit registers hold its window, output size, line
// and frame lengths; a new speed or bin/skip mode reaches it with the window
// before the next frame. The camera is in ucmos08000kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos08000kpa {

ICam* NewUcmos08000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{3264, 2448, 5, 1, 1}, {1600, 1200, 10, 2, 1}, {800, 600, 52, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPA", "ucmos08000kpa")
    .Usb(0xF800)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 6400).Factory(NewUcmos08000kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{460, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPA, UCMOS09100KPA and UCMOS09850KPF: the same board and sensor family with the
    // 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors.
    CmosBoardProfile(0xF800).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
};
// clang-format on

}  // namespace vantrel::group20::ucmos08000kpa
