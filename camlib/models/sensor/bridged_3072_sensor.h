// The sensor of the 3072 x 2048 Sony sensor behind the bridge of the 27 MHz
// pair-request I/O-line board (sensor/bridged_3072_desc.h), on the generic
// camera's I/O-line board, and that board's description for it.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/sony_io_board.h"
#include "models/sensor/bridged_3072_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The I/O-line board of `desc`: the 27 MHz board's with pair lists, the
// pulse as single writes and the boards' capability set from FPGA version
// 0x500 (before it only the sequencer's exposure following the frame rate).
SonyIoBoardDesc Bridged3072BoardOf(const Bridged3072Desc& desc);
std::unique_ptr<Sensor> NewBridged3072Sensor(const Bridged3072Desc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
