// The FPGA version word of MTR3ISPM08290KPD's board from which it clocks the
// sensor at 60 MHz, takes the later line table, switches the board's readout
// before each mode table and applies the gain again after each line.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm08290kpd {
constexpr uint16_t kNewerFrom = 0x0500;
}  // namespace vantrel::group07::mtr3ispm08290kpd
