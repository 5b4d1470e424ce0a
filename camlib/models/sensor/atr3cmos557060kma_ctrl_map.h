// The layout of the channel blocks among the 32-bit registers of
// ATR3CMOS557060KMA's sensor controller, reached through its board's window
// (boards/half_row_map.h): the six blocks' bases in the order a start writes
// them, and the offsets within a block of the divider and of the tap, with
// the block whose divider differs. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ctrl557060 {
constexpr uint16_t kChannelBases[] = {0x0600, 0x0C00, 0x0800, 0x0A00, 0x0E00, 0x1000};
constexpr uint16_t kDividerOffset = 0x044, kTapOffset = 0x130;
constexpr uint16_t kOtherDividerBase = 0x0C00;
}  // namespace vantrel::ctrl557060
