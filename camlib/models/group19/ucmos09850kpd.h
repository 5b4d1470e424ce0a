// UCMOS09850KPD (ucmos09850kpd): the 3584 x 2748 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped; colour, 1.67 um pixels. The sensor's
// 16-bit registers are written with the family's sensor request; it sets its
// own window, output size, line and frame lengths, and a new speed or
// bin/skip mode reaches it with the window before the next frame.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_3584_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos09850kpd {

// The clock: multiplier 48 inside the hold, then 20 ms.
inline constexpr RegRow kClock[] = {
    {0x0100, 0},  {sensor3584::kHold, 0x0100}, {0x0300, 4}, {0x0302, 1}, {0x0308, 8}, {0x030A, 1}, {0x0304, 4},
    {0x0306, 48}, {sensor3584::kHold, 0},      Pause(20)};

// The 3584 x 2748 sensor at 72 clocks a microsecond, its line lengths by
// speed, its clock program and the gain in the colour bands; the sensor
// keeps streaming at the stop. Its board opens with the transport's legacy
// start steps and has the real-time switch, and every speed the host names
// marks the window.
inline constexpr sensor3584::Description kSensor = {
    72,
    7608,
    {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800}, {1500, 1200, 600}, {1000, 800, 400}, {440, 416, 208}},
    {10168, 5584, 2992},
    Rows(kClock),
    false,
    false,
    BandGainCode,
    true,
    sensor3584::kStillWindows,
    sensor3584::kWindows,
    0,
    {},
    {},
    &boards::kCmosSensorWindowEverySpeed};

inline constexpr ResolutionRow kResolutions[] = {{3584, 2748, 3, 1, 1}, {1792, 1374, 12, 2, 1}, {896, 684, 30, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPD", "ucmos09850kpd")
    .Usb(0x1188)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(1.67f)
    .Mosaic(kGBRG).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(400, 2000000, 300000)
    .Factory(Sensor3584Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPD: a CMOS board that carries the colour 3584 x 2748 8-bit sensor's frames, the
    // sensor identified by 0x2C in the first byte of its register 0 (request 0x0A), the output size
    // in the sensor's 16-bit 0x034C/0x034E.
    CmosBoardProfile(0x1188).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group19::ucmos09850kpd
