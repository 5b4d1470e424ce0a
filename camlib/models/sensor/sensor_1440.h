// The 1440 x 1080 sensor of chip 0x273A on its I/O-line board
// (sensor/sensor_1440_desc.h). A sensor of its own: its full frame's rows
// run opposite to the image's, its binned frame is the board's crop alone
// and its stretched frame's shutter differs when binned; no named rule
// holds these.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/sensor/sensor.h"
#include "models/sensor/sensor_1440_desc.h"

namespace vantrel {

// The board a camera of `desc` runs on.
SonyIoBoardDesc Sensor1440BoardOf(const sensor1440::Desc& desc);

// The sensor of `desc` on `board`.
std::unique_ptr<Sensor> NewSensor1440(const sensor1440::Desc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
