// The FPGA version words of MTR3ISPM12000KPA's board: from kLateFrom to
// kLateTo it ends each frame in the 60-byte trailer and takes board register
// 0xEE00 at the start's end, from kSwitchFrom it also sets board register
// 0x2000 to 2 twice in the start and its trailer's ticks run at 98.18 MHz
// (84.001 before), and from kBeyondLate, past the late boards, it keeps the
// switch alone. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group08::mtr3ispm12000kpa {
constexpr uint16_t kLateFrom = 0x0200, kLateTo = 0x0FFF, kSwitchFrom = 0x0500, kBeyondLate = 0x1000;
}  // namespace vantrel::group08::mtr3ispm12000kpa
