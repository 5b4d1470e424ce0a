// UCMOS03100KPK (ucmos03100kpk): the 2048 x 1536 CMOS sensor, on USB 2.0; colour, 3.2 um pixels.
// Its clock, blanking and window go with its region of interest.
// The camera is the 2048 x 1536 sensor's camera (cmos/sensor_2048_camera.cpp)
// running kSensor.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_2048_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos03100kpk {

// The 2048 x 1536 sensor's camera whose clock, blanking and window go with
// its region of interest, a new speed with the next window, its regions on
// the read step, its stills at speed 0's clock over the resolution's whole
// frame; a failure anywhere in its start's program ends the start.

// By speed 0 to 5: the clock, then {horizontal, vertical} blanking at
// resolutions 0, 1 and 2.
inline constexpr sensor2048cam::SpeedTiming kSpeeds[] = {
    {0x8002, {{899, 100}, {349, 150}, {349, 150}}},  {0x8001, {{1299, 150}, {449, 200}, {449, 200}}},
    {0x8001, {{899, 100}, {349, 150}, {349, 150}}},  {0x8000, {{1299, 200}, {549, 250}, {549, 250}}},
    {0x8000, {{1099, 150}, {449, 200}, {449, 200}}}, {0x8000, {{899, 100}, {349, 150}, {349, 150}}}};

inline constexpr sensor2048cam::Description kSensor = {kSpeeds, true, sensor2048cam::kFullAreaStills, false, false,
                                                       true,    true};

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 20, 2, 1}, {680, 510, 43, 3, 1}};
inline constexpr ColourData kColour = {
    {115, 100, 122}, {1.464067, -0.603282, 0.139215, -0.285173, 1.233113, 0.05206, -0.059892, -0.868386, 1.928278}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPK", "ucmos03100kpk")
    .Usb(0x6310)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(500).Exposure(244, 2000000, 94000)
    .Factory(Sensor2048Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPK: UCMOS03100KPE's board and sensor, read 1:1, 2:1 or 3:1 by 0x22 (0, 0x11, 0x22).
    // Its exposure in rows of the blanking, the window and the read mode's part (no shorter than the
    // mode's shortest row), at the clock over its divider.
    CmosBoardProfile(0x6310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22)
        .RowLines(sensor2048x8::kExposureLines, sensor2048x8::kHBlank, sensor2048x8::kClock,
                  sensor2048x8::kClocksPerUs * 1000,
                  {sensor2048cam::kWindows[0].mode, sensor2048cam::kWindows[1].mode, sensor2048cam::kWindows[2].mode},
                  sensor2048x8::kRowPart, sensor2048x8::kShortestRow),
};
// clang-format on

}  // namespace vantrel::group21::ucmos03100kpk
