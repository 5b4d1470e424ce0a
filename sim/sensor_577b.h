// The colour sensor of chip 0x577B on the board's I2C master
// (sensor_577b.cpp): the pace of its frames from the frame length, its
// halvings and the line length the model programmed.
#pragma once

#include <cstdint>

#include "sensor_times.h"

namespace vsim {

struct Device;

// The frame time the sensor runs at as the model programmed it (lock held):
// its frame length, doubled by each halving a long exposure keeps, in lines
// of its line length at its clock, with the exposure its integration lines
// hold; 0 for other cameras, or before the model set the exposure and line.
SensorTimes Sensor577bTimes(const Device& d);

}  // namespace vsim
