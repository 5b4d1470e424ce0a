// The C2630 board's camera of the 2048 x 1536 sensor of 8-bit addresses and
// 16-bit values (bridge_2048.cpp): the pace of its frames from the bridge's
// line and frame lengths, the exposure rows and the pixel clock's divider
// the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it, with the
// exposure of those lines (lock held):
// the longer of the bridge's frame length and the exposure's rows, of the
// bridge's line length at the divided pixel clock; 0 for other boards, or
// before the model set its window and clock.
SensorTimes Bridge2048Times(const Device& d);

}  // namespace vsim
