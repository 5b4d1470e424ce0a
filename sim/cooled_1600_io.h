// The cooled cameras of the 1600 x 1100 sensor of chip 0x432A on the board
// with an I/O block (cooled_1600_io.cpp): the pace of their frames from the
// frame and line lengths the model wrote the sensor through the board's
// bridge; and MTR3CMOS01840KMA's sensor on a board of the same kind, from
// the frame, exposure and line the model wrote it and its board's frame
// period.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// its frame length in lines of its line length at its line clock; 0 for
// other cameras, or before the model set the exposure and line (the
// 1200 x 1536 sensor's no sooner than its board's frame period).
// The exposure the sensor's shutter (the 1200 x 1536 sensor's exposure
// lines) holds is decoded with it.
SensorTimes Cooled1600IoTimes(const Device& d);

}  // namespace vsim
