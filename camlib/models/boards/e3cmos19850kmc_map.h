// The registers of E3CMOS19850KMC's fourth board, the monochrome 5440 x
// 3648 sensor's with a fan and frame memory, that its camera writes by name
// besides the bulk-list boards' common ones: the restart pulse (1 then 0
// around a FIFO reset; the I/O-line boards' flush strobe), the long
// readout's run and arm, the stream's start mark (their stream register),
// and the fan's switches (0x4900 cleared while it runs; 0x4200 and 0x4A00
// cleared to stop it). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::group14::e3cmos19850kmc::reg {
constexpr uint16_t kRestart = ioboard::kFlushStrobe;
constexpr uint16_t kLongRun = 0x1F03, kLongArm = 0x1F0F;
constexpr uint16_t kStartMark = ioboard::kStream;
constexpr uint16_t kFanRun = 0x4900, kFanPower = 0x4200, kFanSupply = 0x4A00;
}  // namespace vantrel::group14::e3cmos19850kmc::reg
