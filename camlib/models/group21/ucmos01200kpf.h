// UCMOS01200KPF (ucmos01200kpf): the 1280 x 960 CMOS sensor, on USB 2.0; colour, 3.75 um pixels.
// The 0x2402 sensor's USB 2.0 camera (cmos/sensor_2402_usb2_camera.cpp) at
// five speeds that each run the sensor's clock rows, its exposure counted in
// the line length last written. A sensor that never answers its identifier
// is not programmed: the start fails.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01200kpf {

// The line length by speed at full size and at 2:1; the clock's divider and
// pixel clocks a microsecond by speed.
inline constexpr uint16_t kLinesBySpeed[5][2] = {{2100, 2000}, {1900, 1800}, {1700, 1600}, {2100, 2000}, {1900, 1800}};
inline constexpr uint16_t kDividers[5] = {8, 8, 8, 6, 6};
inline constexpr uint8_t kClocks[5] = {32, 32, 32, 40, 40};
inline constexpr Sensor2402Usb2 kSensor = {kLinesBySpeed, 5, 2100, 2100, kClocks, kDividers, 6, true, true, true};

inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.671224, -0.264278, -0.406946, -0.382681, 1.586954, -0.204273, 0.031388, -0.615469, 1.58408}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPF", "ucmos01200kpf")
    .Usb(0x6122)
    .Flags(f::kVariant0 | f::kRaw8).Speed(4, 4).Resolutions(kRes1280x960).Stills(2).PixelSize(3.75f).Mosaic(kGBRG)
    .Curve().Colour(kColour).MaxGain(300).Exposure(400, 2000000, 85000).Factory(Sensor2402Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPF: the same board and sensor.
    CmosBoardProfile(0x6122).Chip(simchip::kSensor, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01200kpf
