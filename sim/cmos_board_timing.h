// The CMOS board's cameras whose model writes the board's frame and line
// lengths but whose clock only the sensor knows (cmos_board_timing.cpp):
// the pace of their frames from the two.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it (lock held):
// its frame length in lines of its line length at the sensor's clock; 0
// for other cameras, or before the model set the exposure.
SensorTimes CmosBoardTimingTimes(const Device& d);

}  // namespace vsim
