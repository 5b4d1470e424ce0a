// The 5120 x 5120 sensor of chip 0x0505 (common/sensor_0505_desc.h) as the
// generic camera's sensor on the I/O-line board with frame memory
// (common/sensor_0505.cpp says why it is a sensor of its own).
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/common/sensor_0505_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of `desc` runs on.
SonyIoBoardDesc Sensor0505BoardOf(const sensor0505::Desc& desc);

std::unique_ptr<Sensor> NewSensor0505(const sensor0505::Desc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
