// The FPGA version words of MTR3ISPM19850KPA's board: from kLateFrom to
// kLateTo it ends each frame in the 60-byte trailer and takes 0xEE00 at the
// start's end, from kNewFrom it takes the new windows and from kFastClockFrom
// its trailer's ticks run at 98.18 MHz (85.092 before). Description data
// only.
#pragma once

#include <cstdint>

namespace vantrel::group08::mtr3ispm19850kpa {
constexpr uint16_t kLateFrom = 0x0201, kLateTo = 0x0FFF, kNewFrom = 0x0204, kFastClockFrom = 0x0500;
}  // namespace vantrel::group08::mtr3ispm19850kpa
