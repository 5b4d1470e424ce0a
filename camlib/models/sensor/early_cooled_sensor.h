// The small Sony sensors of the earlier cooled I/O-line board and of their
// uncooled boards (sensor/early_cooled_desc.h). A sensor of its own: its
// window counts its columns from the right edge (or its rows from the
// bottom), its exposure's board timing runs on the older boards' 50 MHz
// ticks and its line clock may follow the board's version; no named rule
// holds these.
#pragma once

#include <memory>

#include "models/board/sony_io_board.h"
#include "models/sensor/early_cooled_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of `desc` runs on.
SonyIoBoardDesc EarlyCooledBoardOf(const EarlyCooledDesc& desc);

// The sensor of `desc` on `board`.
std::unique_ptr<Sensor> NewEarlyCooledSensor(const EarlyCooledDesc& desc, SonyIoLineBoard& board);

}  // namespace vantrel
