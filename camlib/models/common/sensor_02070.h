// The colour 1920 x 1080 Sony sensor of MTR3CMOS02070KPA
// (sensor/mtr3cmos02070_desc.h) on the Sony I/O-line board whose line clock
// and I/O clock are one 50 MHz clock. A sensor of its own: one clock for
// lines and I/O times, a sequencer of its own layout and bottom-up rows
// are no named rule. It stands above the shared cameras as it runs the
// gate, start, timing and sequencer bodies of the boards with I/O lines
// (board/board_io_trigger.h).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on.
SonyIoBoardDesc Sensor02070Board();

std::unique_ptr<Sensor> NewSensor02070(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor02070Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
