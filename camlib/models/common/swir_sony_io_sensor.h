// The short-wave-infrared Sony sensors on their I/O-line boards
// (swir_sony_sensor.h): the sensor that reads a model's description and runs
// on the Sony I/O-line board (board/sony_io_board.h), taking the board's
// trigger, trailer, temperature, cooler and filter sequences as well.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/common/swir_sony_sensor.h"
#include "models/sensor/sensor.h"

namespace vantrel {

std::unique_ptr<Sensor> NewSwirSonySensor(const swirsony::Board& desc, SonyIoLineBoard& board);

}  // namespace vantrel
