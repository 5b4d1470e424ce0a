// The cooled monochrome 2112 x 264 sensor of ATR3CMOS00560KMA
// (sensor/atr3cmos00560_desc.h) on the Sony I/O-line board. A sensor of
// its own: its eight resolutions keep the full width and bin the lines,
// the window crops only columns, the exposure counts 20 ns ticks in three
// writes and the frame memory is laid out in 16-bit words from the
// resolution's whole frame; none of that is a named rule.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on: the open `open`.
SonyIoBoardDesc Sensor00560BoardOf(const BoardChipCheck& open);

std::unique_ptr<Sensor> NewSensor00560(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor00560Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
