// UCMOS03100KPL (ucmos03100kpl): the 2048 x 1536 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_1600_camera.cpp): the 2048 x 1536 sensor of the 1600 x
// 1200 one's register set, its whole area read 1:1, 2:1 or 4:1, whose
// speeds carry a blanking of their own below full size; a failed area row
// still leaves the read mode written. Its board opens with the legacy steps
// and selects the interface.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_1600_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos03100kpl {

// By speed: the line at full size, 2:1 and 4:1 (a base line of 2417, 1719
// and 881 plus the speed's blanking, times the divider), the blanking at
// each, the divider. At 4:1 speed 5 the line is short enough that the
// longest exposures are held at the register's 65535 lines.
inline constexpr Sensor1600Speed kSpeeds[6] = {
    {{13264, 8272, 4920}, {899, 349, 349}, 0x8002}, {{7232, 4836, 3160}, {1199, 699, 699}, 0x8001},
    {{6632, 4136, 2460}, {899, 349, 349}, 0x8001},  {{3916, 2718, 1880}, {1499, 999, 999}, 0x8000},
    {{3616, 2418, 1580}, {1199, 699, 699}, 0x8000}, {{3316, 2068, 1230}, {899, 349, 349}, 0x8000}};

// The start: the clock, the reset pulse 10 ms each way and the read mode;
// the first failure ends it.
inline constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1},      Pause(10),  {0x0D, 0}, Pause(10),
                                    {0x20, 0},      {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};
// The whole area: rows from 20, columns from 32, 2048 columns, 1536 rows.
inline constexpr RegRow kArea[] = {{0x01, 20}, {0x02, 32}, {0x04, 2047}, {0x03, 1535}};

inline constexpr Sensor1600 kSensor = {
    kSpeeds, 3, 3316, {100, 150, 150}, Rows(kStart), {0, 0x11, 3}, false, &boards::kCmosUsb2Legacy, true, Rows(kArea)};

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 30, 2, 1}, {512, 384, 43, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPL", "ucmos03100kpl")
    .Usb(0x5003)
    .Flags(f::kVariant0 | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).DefaultResolution(1)
    .Mosaic(kGBRG).Curve().Colour(kColour02070kpb).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(Sensor1600Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPK and UCMOS03100KPL: UCMOS03100KPE's board and sensor (4:1 by 0x22 = 3).
    // Its exposure in rows of the blanking, the window and the read mode's part, at the clock over
    // its divider: the line its speed's table holds.
    CmosBoardProfile(0x5003).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000, kSensor.readModes, {369, 695, 369}, {0, 0, 0}),
};
// clang-format on

}  // namespace vantrel::group21::ucmos03100kpl
