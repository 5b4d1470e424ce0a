// UCMOS03100KPI (ucmos03100kpi): the 2048 x 1536 CMOS sensor on USB 2.0 with
// a window in hardware; colour, 3.2 um pixels. UCMOS03100KPG's sensor and
// programs, its regions' columns on the resolution's read step.
// The camera is the 2048 x 1536 sensor's camera (cmos/sensor_2048_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_2048_timing.h"

namespace vantrel::group20::ucmos03100kpi {

// The 2048 x 1536 sensor's camera with UCMOS03100KPG's clock, blanking and
// still windows, its regions on the read step.
inline constexpr sensor2048cam::Description kSensor = {kSpeeds2048, true, kStills2048, false, false, true};

inline constexpr ColourData kColour = {
    {115, 100, 122}, {1.464067, -0.603282, 0.139215, -0.285173, 1.233113, 0.05206, -0.059892, -0.868386, 1.928278}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPI", "ucmos03100kpi")
    .Usb(0xF310)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kRes2048x1536).Stills(3)
    .PixelSize(3.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(500)
    .Exposure(244, 2000000, 94000).Factory(Sensor2048Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{430, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPI: the same board and sensor.
    // Its exposure in rows of the blanking, the window and the read mode's part (no shorter than the
    // mode's shortest row), at the clock over its divider.
    CmosBoardProfile(0xF310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000,
                  {sensor2048cam::kWindows[0].mode, sensor2048cam::kWindows[1].mode, sensor2048cam::kWindows[2].mode},
                  sensor2048x8::kRowPart, sensor2048x8::kShortestRow),
};
// clang-format on

}  // namespace vantrel::group20::ucmos03100kpi
