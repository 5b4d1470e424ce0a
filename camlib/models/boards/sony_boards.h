// The board registers that every Sony CMOS board keeps in one place, which
// the family's base writes by name; the I/O-line and bulk-list boards'
// own registers are in io_board.h and sonycmos/sony_bulk_sensor.h.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sonyboard {

constexpr uint16_t kHighBitDepth = 0x0200;  // 1: samples deeper than 8 bits
constexpr uint16_t kReadoutMode = 0x2000;   // the board's readout mode

}  // namespace vantrel::sonyboard
