// The 1920 x 1200 monochrome sensor behind the bridge of the Sony I/O-line
// board (boards/io_board_1920.h). A sensor of its own: its window counts
// from the sensor's right edge in the reduction of the resolution, its
// region list and its reductions are registers of its own pages, and its
// line length follows the bandwidth (or, on a later board, the speed
// level) with the board's frame memory laid out for each window; no named
// rule holds these.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/io_board_1920.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of `desc` runs on: its lists, pulse, stream hold,
// clocks, real-time switch and filters as the description names them.
SonyIoBoardDesc Io1920BoardOf(const Io1920Sensor& desc);

// The sensor of `desc` on `board`.
std::unique_ptr<Sensor> NewIo1920Sensor(const Io1920Sensor& desc, SonyIoLineBoard& board);

}  // namespace vantrel
