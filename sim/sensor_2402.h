// The cameras of the CMOS board of the 1280 x 960 sensor that answers
// 0x2402 and whose model writes its PLL, and of GPCMOS03100KPA's 2048 x
// 1536 sensor of the same registers (sensor_2402.cpp): the pace of their
// frames from the frame length, line length, exposure lines and PLL the
// model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure's lines, of its line
// length at the PLL's pixel clock; 0 for other cameras, or before the model
// set its PLL.
SensorTimes Sensor2402Times(const Device& d);

}  // namespace vsim
