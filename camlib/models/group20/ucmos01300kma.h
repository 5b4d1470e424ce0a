// UCMOS01300KMA (ucmos01300kma): the 1280 x 1024 CMOS sensor on USB 2.0;
// monochrome, 5.2 um pixels. Its firmware takes the sensor's 8-bit registers
// under request numbers of its own (0x12 read, 0x13 write) and its speed
// as a request of its own; one resolution, the whole sensor. The camera is
// the monochrome 1280 x 1024 sensor's (common/mono_1280_camera.cpp) with a
// line of 2308 clocks at both speeds.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mono_1280_camera.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01300kma {

// The whole sensor: rows 12 to 1035, columns 20 to 1299, the blanking and
// the read mode.
inline constexpr RegRow kWindow[] = {{0x01, 12},  {0x02, 20}, {0x03, 1023},  {0x04, 1279},
                                     {0x05, 803}, {0x06, 31}, {0x20, 0x1104}};
// A line is 2308 clocks: 24 a microsecond at the slow speed (request index
// 0), 48 at the fast (index 1).
inline constexpr Mono1280Speed kSpeeds[] = {{24, 2308, 0}, {48, 2308, 1}};

// q = gain / 5: q from 1 to 64 as it is, from 65 to 128 as q / 2 + 64,
// else unity (20).
inline uint16_t GainCode(uint16_t gain) {
  const uint32_t q = gain / 5u;
  return static_cast<uint16_t>(q >= 1 && q <= 64 ? q : q >= 65 && q <= 128 ? q / 2 + 64 : 20);
}

inline constexpr Mono1280 kSensor = {Rows(kWindow), kSpeeds, 2, GainCode};

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KMA", "ucmos01300kma")
    .Usb(0xA131)
    .Flags(f::kVariant0 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(5.2f).Mosaic(kMono)
    .MaxGain(300).Exposure(96, 750000, 6400).Factory(Mono1280Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KMA: a CMOS board that carries the monochrome 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open.
    // Its exposure in lines (0x09) of 2308 clocks, at the clock the index of the board's speed
    // request picks.
    CmosBoardProfile(0xA131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13)
        .KeyedLines(0x09, kSimSpeedRequestKey,
                    {{kSpeeds[0].requestIndex, kSpeeds[0].clocksPerUs * 1000, kSpeeds[0].line},
                     {kSpeeds[1].requestIndex, kSpeeds[1].clocksPerUs * 1000, kSpeeds[1].line}}),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01300kma
