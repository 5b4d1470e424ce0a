// ATR3CMOS07040KMA's open: the chip identifier 0x428A polled in board
// register 0xFF00 every 100 ms with a 30 ms pause after each miss, then the
// FPGA version word. Description data only: the camera is in
// atr3cmos07040kma.cpp.
#pragma once

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::atr3cmos07040kma {

inline constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x428A;
inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 30, false, bulkreg::kFpgaVersion, false};

}  // namespace vantrel::atr3cmos07040kma
