// The CMOS board's cameras of the sensors whose line length register holds
// half the exposure's line (the 2048 x 1534 and 1920 x 1080 sensors; see
// half_line_sensor.cpp): the pace of their frames from the frame length,
// line length, exposure lines and clock multiplier the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure's lines, of twice its
// line length at the clock of its multiplier; 0 for other cameras, or
// before the model set a multiplier of one of its speeds.
SensorTimes HalfLineSensorTimes(const Device& d);

}  // namespace vsim
