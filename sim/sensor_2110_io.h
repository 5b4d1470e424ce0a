// The cooled cameras of the 1920 x 1200 sensor of chip 0x2110 on the
// I/O-line board with frame memory (sensor_2110_io.cpp): the pace of their
// frames from the frame period the model wrote the board.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it (lock held):
// its frame period in ticks of the I/O unit's clock, with the exposure the
// sensor's registers hold; 0 for other cameras, or before the model set
// the exposure.
SensorTimes Sensor2110IoTimes(const Device& d);

}  // namespace vsim
