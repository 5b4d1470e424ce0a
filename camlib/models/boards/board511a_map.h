// The registers of the bridged board of the 4928 x 4928 sensor of chip
// 0x511A beyond the I/O-line board's (io_board.h): the chip identifier it
// answers in 0xFFFF, and the line length's companion, set with every line
// length. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board511a {
constexpr uint16_t kChipId = 0x511A;
constexpr uint16_t kLineCompanion = 0x1E00;
}  // namespace vantrel::board511a
