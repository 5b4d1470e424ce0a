// The sensor behind the bridge of the 27 MHz I/O-line boards that take bulk
// records (boards/board27.h), on the generic camera's I/O-line board, and
// that board's description for it.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/board27.h"
#include "models/boards/sony_io_board.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The I/O-line board of `desc`: the 27 MHz board's with bulk records, the
// stream paused around a trigger switch and real time by the board's own
// switch on every board.
SonyIoBoardDesc Board27BulkBoardOf(const Board27Desc& desc);
std::unique_ptr<Sensor> NewBoard27BulkSensor(const Board27Desc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
