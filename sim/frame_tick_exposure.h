// The 1920 x 1080 and 1920 x 1200 sensors (chips 0x2210 and 0x2110) whose
// board times a whole frame in 27 MHz ticks with no register of its own for
// the exposure (frame_tick_exposure.cpp): the exposure their sensor holds.
#pragma once

#include <cstdint>

namespace vsim {

struct Device;

// The exposure the sensor of `d` holds as the model programmed it (lock
// held), given the whole frame's `ticks` the board holds: its exposure
// register's lines of the line the frame's ticks over its lines make; 0
// for other cameras, or before the model set the frame.
double FrameTickExposureUs(const Device& d, uint64_t ticks);

}  // namespace vsim
