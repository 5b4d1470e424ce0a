// The pixel clock and blanking by speed and resolution that UCMOS03100KPG
// and its triggered twin give the 2048 x 1536 sensor. Description data only.
#pragma once

#include "models/cmos/sensor_2048_camera.h"

namespace vantrel::group20 {

// By speed 0 to 5: the clock, then {horizontal, vertical} at resolutions 0,
// 1 and 2.
inline constexpr sensor2048cam::SpeedTiming kSpeeds2048[] = {
    {0x8002, {{153, 100}, {281, 100}, {257, 60}}}, {0x8001, {{353, 150}, {181, 100}, {357, 50}}},
    {0x8001, {{153, 100}, {81, 50}, {257, 40}}},   {0x8000, {{553, 200}, {281, 150}, {457, 60}}},
    {0x8000, {{353, 150}, {181, 100}, {357, 50}}}, {0x8000, {{153, 100}, {81, 50}, {257, 40}}}};

}  // namespace vantrel::group20
