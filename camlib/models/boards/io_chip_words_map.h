// Where the I/O-line boards keep their chip identifier: the later boards in
// 0xFFFF (their version word in 0xFEFF, ioboard::kFpgaVersion), the others
// in 0xFF00 (their version word in 0xFE00). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::iochipwords {
constexpr uint16_t kChipWord = 0xFFFF, kChipWordLow = 0xFF00;
}  // namespace vantrel::iochipwords
