// The record-bus colour sensor behind the board's image processor
// (record_isp.cpp): the pace of its frames from the frame length, exposure
// lines and line length the model wrote the sensor.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure in lines, of its line
// length at the link's pixel clock; 0 for other cameras, or before the
// model set the line.
SensorTimes RecordIspTimes(const Device& d);

}  // namespace vsim
