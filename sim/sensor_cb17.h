// The C2630 board's cameras of the sensor of chip 0xCB17 (sensor_cb17.cpp):
// the pace of their frames from the line and frame lengths the model
// programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// the frame length it runs, in lines of its line length at the clock the
// model's description gives; 0 for other boards, or before the model set
// the exposure.
SensorTimes SensorCb17Times(const Device& d);

}  // namespace vsim
