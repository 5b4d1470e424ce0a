// The cameras whose sensor of 8-bit values at 16-bit registers runs the
// frame and line lengths the model writes it with every exposure
// (frame_line_sensor.cpp), and the 4912 x 3684 sensor of 16-bit registers
// told its frame and line lengths and the exposure's lines: the pace of
// their frames from them.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// its frame length in lines of its line length, at its camera's clock; 0
// for other cameras, or before the model set the exposure.
// The 4912 x 3684 sensor's exposure lines are decoded with it.
SensorTimes FrameLineSensorTimes(const Device& d);

}  // namespace vsim
