// MTR3CMOS11590KPA: the colour 4128 x 2808 sensor of chip 0x294A on the
// uncooled I/O-line board with frame memory and a global-reset shutter, as
// a description of that line's camera (sensor_294a_reset.cpp).
#pragma once

#include "models/common/sensor_294a_desc.h"

namespace vantrel::group03::mtr3cmos11590kpa {

inline constexpr Sensor294aResetDesc kSensor = {true, false};

}  // namespace vantrel::group03::mtr3cmos11590kpa
