// UCMOS01300KMB (ucmos01300kmb): the 1280 x 1024 CMOS sensor, on USB 2.0; monochrome, 5.2 um pixels.
// The monochrome 1280 x 1024 sensor's camera (common/mono_1280_camera.cpp)
// whose speed sets the clock's line and the blanking; the board's legacy
// step 3 does not decide its start.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mono_1280_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01300kmb {

// The sensor's set-up, then the whole sensor: rows 12 to 1035, columns 20
// to 1299, the blanking and the read mode.
inline constexpr RegRow kSetup[] = {{0x29, 1},  {0x3F, 0},  {0x40, 6},     {0x4A, 96},   {0x4E, 12},
                                    {0x5F, 0},  {0x01, 12}, {0x02, 20},    {0x03, 1023}, {0x04, 1279},
                                    {0x05, 48}, {0x06, 40}, {0x20, 0x9104}};
// Clocks of 24 a microsecond at both speeds, the speed request's index 0 at
// both; the line and the blanking by speed.
inline constexpr Mono1280Speed kSpeeds[] = {{24, 2977, 0, 1472}, {24, 1553, 0, 48}};

// q = gain / 5: q from 1 to 31 as it is; 0 and 32 to 61 as 64 + q / 2;
// beyond, 96.
inline uint16_t GainCode(uint16_t gain) {
  const uint32_t q = gain / 5u;
  if (q >= 1 && q <= 31) return static_cast<uint16_t>(q);
  return static_cast<uint16_t>(q <= 61 ? 64 + q / 2 : 96);
}

inline constexpr Mono1280 kSensor = {Rows(kSetup), kSpeeds, 2, GainCode, false};

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KMB", "ucmos01300kmb")
    .Usb(0x6131)
    .Flags(f::kVariant0 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(5.2f).Mosaic(kMono)
    .MaxGain(300).Exposure(96, 500000, 6400).Factory(Mono1280Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KMB: the same board and sensor; its speed request's index is 0 at both speeds,
    // so its line is picked by the blanking (0x05) each speed writes.
    CmosBoardProfile(0x6131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13)
        .KeyedLines(0x09, 0x05,
                    {{kSpeeds[0].blanking, kSpeeds[0].clocksPerUs * 1000, kSpeeds[0].line},
                     {kSpeeds[1].blanking, kSpeeds[1].clocksPerUs * 1000, kSpeeds[1].line}}),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01300kmb
