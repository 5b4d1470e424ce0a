// The 1920 x 1080 sensor behind the board's I2C master
// (sonycmos/sensor_2210.h) on its bulk-list board
// (board/stepped_bulk_list_board.h): the sensor that reads a model's description.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "models/sonycmos/sensor_2210.h"

namespace vantrel {

std::unique_ptr<Sensor> NewSensor2210(const Sensor2210Desc& desc);

}  // namespace vantrel
