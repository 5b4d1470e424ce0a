// The 2048 x 1536 Sony sensor programmed in place, its registers reached
// one to one behind the first-generation Sony board's registers.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "models/sensor/sensor_2048_direct_desc.h"

namespace vantrel::sony2048 {

std::unique_ptr<Sensor> NewInPlaceSensor(const InPlaceSensor& desc);

}  // namespace vantrel::sony2048
