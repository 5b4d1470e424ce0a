// The cooled 6064 x 4040 sensor of chip 0x1291 behind the board's bridge
// (sensor_1291.cpp): the pace of its frames from the frame and line lengths
// the model wrote the board, at the line clock its low-noise switch keeps.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it (lock held):
// its frame length in lines of its line length at the line clock, halved
// while the low-noise switch is on; 0 for other cameras, or before the
// model set them.
SensorTimes Sensor1291Times(const Device& d);

}  // namespace vsim
