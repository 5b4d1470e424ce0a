// The 5120 x 5120 sensor of chip 0x0505 on the I/O-line board with frame
// memory (sensor_0505.cpp): the pace of its frames from the frame length,
// exposure lines and line length the model wrote the sensor.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure in lines, of its line in
// tenths of a microsecond; 0 for other cameras, or before the model set the
// line.
SensorTimes Sensor0505Times(const Device& d);

}  // namespace vsim
