// The conversion-gain Sony sensors on the bulk-list boards
// (board/cg_bulk_board.h): the sensor that reads a model's description
// (sonycmos/cg_bulk_sensor.h).
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel {

std::unique_ptr<Sensor> NewCgSensor(const CgBulkSensor& desc);

}  // namespace vantrel
