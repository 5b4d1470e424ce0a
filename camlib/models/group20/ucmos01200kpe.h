// UCMOS01200KPE (ucmos01200kpe): the 1280 x 960 CMOS sensor on USB 2.0 at
// 1:1 and 2:1; colour, 3.75 um pixels. The sensor's 16-bit registers are
// identified at the start (0x2402 in 0x3000); the speed is its line length.
// The camera is the 0x2402 sensor's USB 2.0 camera
// (cmos/sensor_2402_usb2_camera.cpp) at six speeds of 48 MHz, each writing
// its line length with the stream off.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2402_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01200kpe {

// The line length by speed at full size and at 2:1.
inline constexpr uint16_t kLinesBySpeed[6][2] = {{2600, 1930}, {2400, 1830}, {2200, 1730},
                                                 {2000, 1630}, {1800, 1530}, {1600, 1480}};
inline constexpr Sensor2402Usb2 kSensor = {kLinesBySpeed, 6};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 30, 1, 1}, {640, 480, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPE", "ucmos01200kpe")
    .Usb(0xF132)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(2).PixelSize(3.75f).Mosaic(kGBRG)
    .Curve().Colour(kColour13500kpa).MaxGain(300).Exposure(400, 2000000, 85000).Factory(Sensor2402Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{400, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPE: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // sensor identified by 0x2402 in its 16-bit 0x3000 (read high byte first), 1:1 or 2:1 by its
    // 0x3032 (0 or 2).
    CmosBoardProfile(0xF132).Chip(simchip::kSensor, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01200kpe
