// The cooled cameras of the 1600 x 1100 sensor of chip 0x432A on the board
// with an I/O block (cooled_1600_io.cpp): the pace of their frames from the
// frame and line lengths the model wrote the sensor through the board's
// bridge.
#pragma once

#include <cstdint>

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// its frame length in lines of its line length at its line clock; 0 for
// other cameras, or before the model set the exposure and line.
uint64_t Cooled1600IoFrameUs(const Device& d);

}  // namespace vsim
