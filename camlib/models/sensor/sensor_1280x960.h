// The sensor of the colour 1280 x 960 descriptions (sensor_1280x960_desc.h),
// on the first-generation Sony board: its start, stop, window and bin/skip
// switch run on that board.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "models/sensor/sensor_1280x960_desc.h"

namespace vantrel {

std::unique_ptr<Sensor> NewSensor1280x960(const Sensor1280x960Desc& desc);

}  // namespace vantrel
