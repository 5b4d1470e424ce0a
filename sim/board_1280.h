// The frame-memory board of the 1280 x 1024 sensor of 16-bit samples
// (board_1280.cpp): the pace of its frames from the frame length and line
// length the model wrote the board.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// the board's frame length in lines of its line length at the board's
// clock; 0 for other cameras, or before the model set the exposure.
SensorTimes Board1280Times(const Device& d);

}  // namespace vsim
