// The sensors whose exposure is lines of a row made of its blanking, its
// window's width and its read mode's own part, at a divided clock
// (blanked_row_line.cpp): the 2048 x 1536 and 1600 x 1200 sensors of 8-bit
// registers on the USB 2.0 CMOS board.
#pragma once

namespace vsim {

struct Device;

// The exposure the sensor holds as the model programmed it (lock held):
// the lines of its exposure register, each the blanking plus the window's
// width plus the read mode's part (at least the mode's shortest row), in
// clocks of the profile's clock over the divider the sensor holds; 0 for
// other sensors, or while the sensor holds none of the profile's read
// modes.
double BlankedRowLinesUs(const Device& d);

}  // namespace vsim
