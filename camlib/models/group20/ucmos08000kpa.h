// UCMOS08000KPA (ucmos08000kpa): the 3264 x 2448 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped at 2:1 and 4:1; colour, 1.67 um
// pixels. The sensor's 16-bit registers hold its window, output size, line
// and frame lengths; a new speed or bin/skip mode reaches it with the window
// before the next frame.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_3584_areas.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_3584_96mhz.h"

namespace vantrel::group20::ucmos08000kpa {

// The 3584 family's camera at 96 clocks a microsecond on the 3264 x 2448
// sensor's area and line lengths, the colour gain code in five bands, the
// open with the legacy start steps and the interface choice, the reset at the
// stop.

// 2 w + K by speed and resolution; the whole frames' lines.
inline constexpr uint16_t kLineBase[6][3] = {{6000, 3000, 2500}, {3500, 2500, 2000}, {3000, 2000, 1600},
                                             {2500, 1500, 1300}, {2200, 1200, 1000}, {1972, 800, 700}};
inline constexpr uint16_t kStillLines[3] = {12528, 8200, 4600};

inline constexpr sensor3584::Description kSensor = Sensor96(
    8500, kLineBase, kStillLines, ColourBandGainCode, sensor3584::kStillWindows3264, sensor3584::kWindows3264, true);

inline constexpr ResolutionRow kResolutions[] = {{3264, 2448, 5, 1, 1}, {1600, 1200, 10, 2, 1}, {800, 600, 52, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPA", "ucmos08000kpa")
    .Usb(0xF800)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 6400).Factory(Sensor3584Factory<kSensor>);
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
