// UCMOS08000KPE (ucmos08000kpe): the 3264 x 2448 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor holds its window, output size, line and frame lengths; a new
// speed or bin/skip mode reaches it with the window before the next frame.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_3584_areas.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"
#include "models/group21/sensor_3584_48mhz.h"

namespace vantrel::group21::ucmos08000kpe {

// The 3584 family's camera at 48 clocks a microsecond (60 at 4:1) on the 3264
// x 2448 sensor's area, its line lengths by speed, the start's six identifier
// reads at most.

// 2 w + K by speed and resolution; the whole frames' lines at speed 0.
inline constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                             {1500, 1200, 700},  {1000, 800, 600},   {440, 416, 450}};
inline constexpr uint16_t kStillLines[3] = {9528, 5200, 2800};
// At 4:1 the sensor runs at 60 clocks a microsecond (multiplier 40).
inline constexpr RegRow kQuarterClock[] = {
    {0x0100, 0},  {sensor3584::kHold, 0x0100}, {0x0300, 4}, {0x0302, 1}, {0x0308, 8}, {0x030A, 1}, {0x0304, 4},
    {0x0306, 40}, {sensor3584::kHold, 0},      Pause(20)};

inline constexpr sensor3584::Description kSensor = Sensor48(6968, kLineBase, kStillLines, sensor3584::kStillWindows3264,
                                                            sensor3584::kWindows3264, 60, Rows(kQuarterClock));

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPE", "ucmos08000kpe")
    .Usb(0x6801, 0x7808)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3264x2448).Stills(3)
    .PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 6400).Factory(Sensor3584Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6801, 0x7808).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst()
        .Sensor(3264, 2448, false, 8).OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos08000kpe
