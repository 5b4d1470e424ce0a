// The C2630 board's cameras whose sensor of 8-bit addresses and 16-bit
// values counts its exposure in rows of a clock factor (row_clock.cpp): the
// pace of their frames from the bridge's line and frame lengths, the
// exposure rows and the clock multiplier the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of the bridge's frame length and the exposure's rows, of the
// bridge's line length at the clock of the multiplier; 0 for other boards,
// or before the model set its window and a multiplier of one of its speeds.
SensorTimes RowClockTimes(const Device& d);

}  // namespace vsim
