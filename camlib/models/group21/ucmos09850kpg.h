// UCMOS09850KPG (ucmos09850kpg): the 3584 x 2748 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor holds its window, output size, line and frame lengths; a new
// speed or bin/skip mode reaches it with the window before the next frame.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"
#include "models/group21/sensor_3584_48mhz.h"

namespace vantrel::group21::ucmos09850kpg {

// The 3584 family's camera at 48 clocks a microsecond on the 3584 x 2748
// sensor's area, its line lengths by speed, the start's six identifier reads
// at most.

// 2 w + K by speed and resolution; the whole frames' lines at speed 0.
inline constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                             {1500, 1200, 600},  {1000, 800, 400},   {440, 416, 208}};
inline constexpr uint16_t kStillLines[3] = {10168, 5584, 2992};

inline constexpr sensor3584::Description kSensor =
    Sensor48(7608, kLineBase, kStillLines, sensor3584::kStillWindows, sensor3584::kWindows);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPG", "ucmos09850kpg")
    .Usb(0x6010)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748).Stills(3)
    .PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 300000).Factory(Sensor3584Factory<kSensor>);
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
