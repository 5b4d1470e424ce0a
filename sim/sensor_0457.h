// The colour 2592 x 1944 sensor of identifier 0x0457 behind the C2630
// board, or on the CMOS board of UCMOS05100KPD's fourth (sensor_0457.cpp):
// the pace of its frames from the frame length, line length and exposure
// lines the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure's lines, of its line
// length at its pixel clock; 0 for other boards, or before the model set
// its window and line (on the CMOS board, and its clock).
SensorTimes Sensor0457Times(const Device& d);

}  // namespace vsim
