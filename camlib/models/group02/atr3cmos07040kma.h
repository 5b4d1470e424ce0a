// ATR3CMOS07040KMA: the cooled monochrome 3200 x 2200 sensor of chip 0x428A
// (sensor_428a_desc.h) without the board's processor. Description data
// only: the camera is in atr3cmos07040kma.cpp.
#pragma once

#include "models/common/sensor_428a_desc.h"

namespace vantrel::atr3cmos07040kma {

inline constexpr BridgedBulkSensor kSensor = sensor428a::OnBoard(false, 0, false);

}  // namespace vantrel::atr3cmos07040kma
