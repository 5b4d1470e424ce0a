// The 7904 x 5432 large-format sensor of U3CMOS42930KMA on the board of
// chip 0x0806 (sensor/u3cmos42930_desc.h). A sensor of its own: its board
// takes the exposure in lines of the speed level's line length and in I/O
// ticks with the window's readout, packs each line into packets it counts
// itself, mirrors the window horizontally and trains its link to the
// sensor before the set-up runs; none of that is a named rule.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

struct FrameRead;

// The board a camera of the sensor runs on: the open `open`, the trailer
// `frames`, the I/O clock `ioClockMHz`.
SonyIoBoardDesc Sensor42930BoardOf(const BoardChipCheck& open, const FrameRead* frames, double ioClockMHz);

std::unique_ptr<Sensor> NewSensor42930(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor42930Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
