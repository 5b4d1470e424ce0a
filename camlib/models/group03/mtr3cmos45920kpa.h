// MTR3CMOS45920KPA: the colour camera of the 8176 x 5616 sensor of chip
// 0x492A on the board that takes sensor pair lists beside board pair lists
// and single writes, with the board's thermometer and processor; the full
// modes keep the high conversion gain. Description data; the camera is
// common/sensor_492a.cpp.
#pragma once

#include "models/common/sensor_492a_desc.h"

namespace vantrel::group03::mtr3cmos45920kpa {

inline constexpr Sensor492aDesc kCamera = {false, false, false, false, false, true};

}  // namespace vantrel::group03::mtr3cmos45920kpa
