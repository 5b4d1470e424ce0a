// Where the I/O-line boards keep their chip identifier and their version
// word: the later boards in 0xFFFF and 0xFEFF (ioboard::kFpgaVersion), the
// others in 0xFF00 and 0xFE00. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::iochipwords {
constexpr uint16_t kChipWord = 0xFFFF, kChipWordLow = 0xFF00;
constexpr uint16_t kVersionWordLow = 0xFE00;
}  // namespace vantrel::iochipwords
