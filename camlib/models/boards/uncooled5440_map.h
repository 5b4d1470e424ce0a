// The board without an I/O block of the uncooled 5440 x 3648 sensor, chip
// 0x183A (board/uncooled_5440_board.h): its chip check, its capabilities,
// and its focus drive and motors beyond the bulk-list board's registers.
// Description data only.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/boards/io_board.h"

namespace vantrel::uncooled5440 {

inline constexpr uint16_t kChipId = 0x183A;
// The chip in 0xFFFF, the version byte asked for once it answered, the
// version word in 0xFEFF.
inline constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, ioboard::kFpgaVersion, false, true};
// Capabilities: 1 from a version word of 264 on; the other two by
// catalogue bit 56 and the version byte.
inline constexpr devcap::CapsRule kCaps = {0, 1, 264, true};
// The focus drive: its direction, its step (0 then 1) and its pulse (0
// then 1); the motor's number and its index and position.
inline constexpr uint16_t kFocusDirection = 0xC900, kFocusStep = 0xC000, kFocusPulse = 0xC200;
inline constexpr uint16_t kMotorNumber = 0xCD00, kMotorIndex = 0xCE00, kMotorPosition = 0xCF00;

}  // namespace vantrel::uncooled5440
