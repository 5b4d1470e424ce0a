// The cooled monochrome 2048 x 2048 sensor of ATR3CMOS04190KMA (chip 0x1200,
// common/atr3cmos04190kma_desc.h) on the Sony I/O-line board that trains its
// link to the sensor at every start. A sensor of its own: its link
// training, line extensions by speed level, gain stages with HDR's fixed
// setting are no named rule; its board holds frames back for triggers at
// its release register (0x1F04: 0xFFFF free running, 0 armed, or the burst
// count), whose counts the board runs. The sensor runs the board's other
// sequences at its own registers (the trigger switch that triggers one
// frame where the board asks for none and keeps the burst count in force,
// the capability word,
// the trailer's clock, the temperature latched while the block is
// unpowered, the cooler and the fan's speeds, sharpening and denoise). It
// stands above the shared cameras as it reads the open of MTR3CMOS04160KPA
// and the 11 um sensor's gain stages (common/cooled_2048_trained_desc.h).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on.
SonyIoBoardDesc Atr3cmos04190Board();

std::unique_ptr<Sensor> NewAtr3cmos04190Sensor(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewAtr3cmos04190Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

}  // namespace vantrel
