// The pixel clock and blanking by speed and resolution that UCMOS03100KPG,
// its triggered twin and UCMOS03100KPI give the 2048 x 1536 sensor, and the
// still windows. Description data only.
#pragma once

#include "models/cmos/sensor_2048_camera.h"

namespace vantrel::group20 {

// By speed 0 to 5: the clock, then {horizontal, vertical} at resolutions 0,
// 1 and 2.
inline constexpr sensor2048cam::SpeedTiming kSpeeds2048[] = {
    {0x8002, {{153, 100}, {281, 100}, {257, 60}}}, {0x8001, {{353, 150}, {181, 100}, {357, 50}}},
    {0x8001, {{153, 100}, {81, 50}, {257, 40}}},   {0x8000, {{553, 200}, {281, 150}, {457, 60}}},
    {0x8000, {{353, 150}, {181, 100}, {357, 50}}}, {0x8000, {{153, 100}, {81, 50}, {257, 40}}}};

// A resolution's whole frame as the still switch of UCMOS03100KPG and
// UCMOS03100KPI writes it: the sensor's full area read 1:1, 2:1 or 3:1 at
// the still clock.
inline constexpr sensor2048cam::StillWindow kStills2048[] = {{{{1, 20},
                                                               {2, 32},
                                                               {3, 1535},
                                                               {4, 2047},
                                                               {sensor2048cam::kRowMode, 0},
                                                               {sensor2048cam::kColumnMode, 0},
                                                               {sensor2048cam::kClock, 0x8002}},
                                                              899,
                                                              100,
                                                              2048},
                                                             {{{1, 20},
                                                               {2, 32},
                                                               {3, 1535},
                                                               {4, 2047},
                                                               {sensor2048cam::kRowMode, 17},
                                                               {sensor2048cam::kColumnMode, 17},
                                                               {sensor2048cam::kClock, 0x8002}},
                                                              349,
                                                              150,
                                                              1536},
                                                             {{{1, 22},
                                                               {2, 36},
                                                               {3, 1529},
                                                               {4, 2039},
                                                               {sensor2048cam::kRowMode, 34},
                                                               {sensor2048cam::kColumnMode, 34},
                                                               {sensor2048cam::kClock, 0x8002}},
                                                              349,
                                                              150,
                                                              680}};

}  // namespace vantrel::group20
