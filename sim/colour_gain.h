// The C2630 board's cameras whose sensor has four colour gains in bands
// (colour_gain.cpp): the pace of their frames from the frame length, line
// length, exposure lines and clock multiplier the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of its frame length and its exposure's lines, of its line
// length at the clock of its multiplier; 0 for other boards, or before the
// model set its window and a multiplier of one of its speeds.
SensorTimes ColourGainTimes(const Device& d);

}  // namespace vsim
