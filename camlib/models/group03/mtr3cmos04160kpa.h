// MTR3CMOS04160KPA's open, which a cooled camera of a later group shares:
// the chip identifier 0x1200 polled in board register 0xFF00 every 100 ms,
// then the firmware version word, without the board's version byte.
// Description data only.
#pragma once

#include "models/boards/io_board.h"

namespace vantrel::mtr3cmos04160kpa {

inline constexpr uint16_t kChipId = 0x1200;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false};

}  // namespace vantrel::mtr3cmos04160kpa
