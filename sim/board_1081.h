// The board of chip 0x1081 of the long-exposure 8900 x 9120 camera
// (board_1081.cpp): the pace of its frames from the frame length and line
// length the model wrote the board, and their exposure from its lines.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// the lines its frame length counts past the sensor's first ones, of the
// board's line length at the sensor's clock, with the exposure of the lines
// the board holds for it; 0 for other cameras, or before the model set the
// line.
SensorTimes Board1081Times(const Device& d);

}  // namespace vsim
