// The boards of the monochrome 2048-wide sensors that train their link to
// it at every start (trained_2048.cpp): the pace of their frames from the
// lines, line and window the model programmed, or from the exposure, rest
// and frame period the model gave their I/O block; and three other boards
// of the I/O-line family timed on their I/O block alike.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it, with the
// exposure it holds (lock held);
// 0 for other boards, or (but on the first revision, which counts its 2048
// lines from the start) before the model set the exposure.
SensorTimes Trained2048Times(const Device& d);

}  // namespace vsim
