// MTR3CMOS04160KPA's open, which a cooled camera of a later group shares:
// the chip identifier 0x1200 polled in board register 0xFF00 every 100 ms,
// then the firmware version word, without the board's version byte.
// Description data only.
#pragma once

#include "models/boards/io_board.h"

namespace vantrel::mtr3cmos04160kpa {

inline constexpr uint16_t kChipId = 0x1200;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false};

// The exposure's board registers: the lines the frame runs past its
// shortest, the exposure's lines (high and low word) and its clocks' low
// word (after the I/O block's two exposure words); the sensor's gain, two
// words through the bridge.
inline constexpr uint16_t kExtraLines = 0x7900, kLinesHigh = 0x7C00, kLinesLow = 0x7700;
inline constexpr uint16_t kExposureLowest = 0xEC10;
inline constexpr uint16_t kGainHigh = 0x1008, kGainLow = 0x1007;

}  // namespace vantrel::mtr3cmos04160kpa
