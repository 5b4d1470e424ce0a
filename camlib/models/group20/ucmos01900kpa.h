// UCMOS01900KPA (ucmos01900kpa): the 1600 x 1200 CMOS sensor on USB 2.0,
// read whole at 1:1 or 2:1; colour, 3.2 um pixels. The sensor's 8-bit
// registers take the speed's blanking and clock divider at once. The model
// is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_1600_camera.cpp) at 1:1 and 2:1.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_1600_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01900kpa {

// By speed: the line length the exposure counts at full size and at 2:1,
// the horizontal blanking at each and the clock divider.
inline constexpr Sensor1600Speed kSpeeds[6] = {{{9400, 7600}, {381, 405}, 0x8002}, {{4700, 3800}, {381, 405}, 0x8001},
                                               {{4300, 3400}, {181, 205}, 0x8001}, {{2350, 1900}, {381, 405}, 0x8000},
                                               {{2150, 1700}, {181, 205}, 0x8000}, {{2050, 1600}, {81, 105}, 0x8000}};

// The start: the clock, the reset pulse 30 ms each way, the window's origin
// and the read mode; the first failure ends it.
inline constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1}, Pause(30),      {0x0D, 0},  Pause(30), {0x01, 21},
                                    {0x02, 33},     {0x20, 0}, {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};

inline constexpr Sensor1600 kSensor = {kSpeeds, 2, 2050, {100, 100}, Rows(kStart), {0, 0x11}};

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPA", "ucmos01900kpa")
    .Usb(0xF200)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(2).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour03100kpg).MaxGain(300).Exposure(128, 2000000, 1280).Factory(Sensor1600Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{420, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01900KPA: the CMOS board with the colour 1600 x 1200 8-bit sensor, read whole at 1:1 or
    // 2:1 (0x22 = 0x11).
    // Its exposure in rows of the blanking, the window and the read mode's part, at the clock over
    // its divider: the line its speed's table holds.
    CmosBoardProfile(0xF200).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000, kSensor.readModes, {369, 695, 369}, {0, 0, 0}),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01900kpa
