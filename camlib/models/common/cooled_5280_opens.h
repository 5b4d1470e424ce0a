// The opens of the two board generations of the cooled 5280 x 3956 Sony
// sensor, which the boards of other lines with this sensor share: each is
// the chip check of OpenWithChipCheck (sony_bridge.h) with its own values.
// Description data only.
#pragma once

#include "models/boards/io_board.h"

namespace vantrel::cooled5280 {

// The first generation: chip 0x1258 in board register 0xFFFF, read every
// 100 ms with 30 ms more after a mismatch, for up to 2 s; no version is
// read, the open reports S_OK once the chip answered.
inline constexpr BoardChipCheck kOpenChip1258 = {0xFFFF, 0x1258, 100, 30, false, 0, false, false, kChipTimeoutMs};

// The later generation: chip 0x269A in board register 0xFF00, read every
// 100 ms for up to 2 s; once it answered, the board's feature byte
// (request 0x10) and the version word of board register 0xFE00, whose read
// is the open's result.
inline constexpr BoardChipCheck kOpenChip269A = {0xFF00, 0x269A, 100, 0, true, 0xFE00, false, true, kChipTimeoutMs};

}  // namespace vantrel::cooled5280
