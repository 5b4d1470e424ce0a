// The Sony sensors behind the cooled bulk-list boards' bridge
// (sensor/bridged_bulk_desc.h) on their board (board/bridged_bulk_board.h):
// the sensor that reads a model's description.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel {

struct BridgedBulkSensor;

std::unique_ptr<Sensor> NewBridgedSensor(const BridgedBulkSensor& desc);

}  // namespace vantrel
