// UCMOS01900KPB (ucmos01900kpb): the 1600 x 1200 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_1600_camera.cpp): the 1600 x 1200 sensor at 1:1 and 2:1
// whose speeds carry a blanking of their own below full size, its 2:1
// resolution read as an unbinned window at an offset while cropped; a failed
// area row still leaves the read mode written.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_1600_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01900kpb {

// By speed: the line at full size and at 2:1 (the base line plus the
// speed's blanking, times the divider), the blanking at each, the divider,
// the line of the cropped 2:1 window.
inline constexpr Sensor1600Speed kSpeeds[6] = {
    {{11472, 7376}, {899, 349}, 0x8002, 6072}, {{6336, 4388}, {1199, 699}, 0x8001, 3736},
    {{5736, 3688}, {899, 349}, 0x8001, 3036},  {{3468, 2494}, {1499, 999}, 0x8000, 2168},
    {{3168, 2194}, {1199, 699}, 0x8000, 1868}, {{2868, 1844}, {899, 349}, 0x8000, 1518}};

// The start: the clock, the reset pulse 30 ms each way, the window's origin
// and the read mode; the first failure ends it.
inline constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1}, Pause(30),      {0x0D, 0},  Pause(30), {0x01, 21},
                                    {0x02, 33},     {0x20, 0}, {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};

inline constexpr Sensor1600 kSensor = {kSpeeds, 2,       2868, {100, 150}, Rows(kStart), {0, 0x11},
                                       false,   nullptr, true, {},         true};

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 12, 1, 1}, {800, 600, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01900KPB", "ucmos01900kpb")
    .Usb(0x6201)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(300).Exposure(128, 2000000, 1280).Factory(Sensor1600Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01900KPB and UCMOS01900KPC: the same board and sensor (4:1 by 0x22 = 3).
    // Its exposure in rows of the blanking, the window and the read mode's part, at the clock over
    // its divider: the line its speed's table holds.
    CmosBoardProfile(0x6201).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000, kSensor.readModes, {369, 695, 369}, {0, 0, 0}),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01900kpb
