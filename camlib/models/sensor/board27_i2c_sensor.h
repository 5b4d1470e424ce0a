// The sensor of the 27 MHz I/O-line boards that reach it by its 16-bit
// addresses over the board's I2C master (boards/board27_i2c.h), on the
// generic camera's I/O-line board, and that board's description for it.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/board27_i2c.h"
#include "models/boards/sony_io_board.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The I/O-line board of `desc`: the 27 MHz board's, real time by the
// board's own switch before the later generation, the trailer's ticks and
// the reload bit by FPGA version.
SonyIoBoardDesc Board27I2cBoardOf(const Board27I2cDesc& desc);
std::unique_ptr<Sensor> NewBoard27I2cSensor(const Board27I2cDesc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
