// The line lengths of ATR3CMOS10290KPB's two catalogue classes (the 3704
// and the 4128 column camera), in clocks of 60 MHz: by link (USB 2.0,
// USB 3), speed and resolution, {8-bit, high bit depth}. Description data.
#pragma once

#include "models/common/sensor_294a_rules.h"

namespace vantrel::group18 {

// clang-format off
inline constexpr sensor294a::LineTable kLines10290kpb = {
    {{{20800, 41600}, {22400, 44800}, {4160, 8320}, {2520, 5040}},
     {{15600, 31200}, {16800, 33600}, {3240, 6480}, {1680, 3360}},
     {{10400, 20800}, {11200, 22400}, {2700, 5400}, {1200, 2400}}},
    {{{10000, 12000}, {10000, 12000}, {3280, 4000}, {1640, 2000}},
     {{6600, 8000}, {7200, 8700}, {2000, 2400}, {1200, 1440}},
     {{5300, 6000}, {6000, 7200}, {1640, 1980}, {820, 980}}},
};
// clang-format on

}  // namespace vantrel::group18
