// The C2630 board's cameras whose sensor counts its shutter back from the
// frame's end, among them those whose bridge is set up at the open
// (shutter_frame.cpp): the pace of their frames from the frame and line
// lengths the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// its frame length in lines of its line length at the clock the model's
// description converts the exposure by; 0 for other boards, or before the
// model set its line and frame. With it the exposure of the sensors that
// count their shutter back from the frame's end, and the open bridge's by
// its two regimes.
SensorTimes ShutterTimes(const Device& d);

}  // namespace vsim
