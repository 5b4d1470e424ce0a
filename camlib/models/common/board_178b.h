// The sensors described on the I/O-line board of chip 0x178B
// (common/board_178b_desc.h) as the generic camera's sensor: written over
// the board's Sony I2C master, while the board runs acquisition and the
// trigger (0x0A00, 0xEC00) and times the burst of each trigger count beside
// the exposure, none of which a named rule holds.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/common/board_178b_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of `desc` runs on.
SonyIoBoardDesc Board178bBoardOf(const Board178bDesc& desc);

std::unique_ptr<Sensor> NewBoard178bSensor(const Board178bDesc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
