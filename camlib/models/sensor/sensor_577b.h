// The sensor of the chip-0x577B descriptions (sensor_577b_desc.h), on the
// first-generation Sony board: its window, start, stop and still switch
// run on that board's lists.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "models/sensor/sensor_577b_desc.h"

namespace vantrel {

std::unique_ptr<Sensor> NewSensor577b(const Sensor577bDesc& desc);

}  // namespace vantrel
