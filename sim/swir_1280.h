// The 1280 x 1024 short-wave-infrared board (swir_1280.cpp): its sensor
// behind the bridge's pages, its board's frame and line registers, and from
// firmware 0x0300 on its own exposure timer; the 720 x 540 sensor on its
// first generation's board.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The exposure and the gain the board holds, as the model programmed them
// (lock held; false for other boards).
bool Swir1280Light(const Device& d, double* exposureUs, double* gainPercent);
// The frame time of the free-running sensor as the model programmed it
// (lock held): the older logic's frame of lines of its 50 MHz count, the
// timed logic's sensor frame of lines of its own 74.25 MHz clock; 0 for
// other boards, or before the model programmed them.
SensorTimes Swir1280Times(const Device& d);

}  // namespace vsim
