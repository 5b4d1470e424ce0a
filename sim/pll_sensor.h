// The CMOS sensors of 16-bit registers whose pixel clock a PLL multiplier
// sets (the 3584 x 2746 and 3328 x 2548 sensors of the PLL-speed cameras,
// the 3584 family's sensors whose line follows the window, and the 4096-wide
// sensors of the two-board and twin-hardware cameras; see pll_sensor.cpp):
// the pace of their frames from the frame length, line length, exposure
// lines, read mode and PLL the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure's lines, of its line
// length at the PLL's pixel clock; 0 for other cameras, or before the model
// set its clock, frame and line.
SensorTimes PllSensorTimes(const Device& d);

}  // namespace vsim
