// The 74.25 MHz Sony sensors behind the bridge of the pair-request I/O-line
// board (sensor/bridged_io_desc.h). A sensor of its own: its older boards
// (another I/O clock, trailer and crop unit chosen by the FPGA version),
// its full frame's window counted from the bottom edge and its frame
// memory laid out only from a version on are no named rule.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/sensor/bridged_io_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of `desc` runs on.
SonyIoBoardDesc BridgedIoBoardOf(const BridgedIoSensorDesc& desc);

// The sensor of `desc` on `board`.
std::unique_ptr<Sensor> NewBridgedIoSensor(const BridgedIoSensorDesc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
