// The Sony 1280 x 960 guide camera behind the board's I2C master
// (sony_1280_guide.cpp): the pace of its frames from the frame and line
// lengths the model wrote the board, at the line clock of the readout it
// wrote the sensor.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the board runs at as the model programmed it (lock held):
// its frame length in lines of its line length at the clock of the
// sensor's readout (whole, skipped or binned, of narrow or wide samples);
// 0 for other cameras, or before the model set them.
SensorTimes Sony1280GuideTimes(const Device& d);

}  // namespace vsim
