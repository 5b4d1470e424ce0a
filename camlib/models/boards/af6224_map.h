// The registers of the lens board of the older register map that carries the
// 6224 x 4168 and 9568 x 6380 sensors of chip 0x1291 behind its bridge,
// beside the I/O-line boards' (io_board.h): the register its chip is read
// from, the exposure in I/O clocks, its offset from the frame's start (where
// the 48-bit blocks keep a sequencer entry's gain) and the frame's period in
// three words, its middle one where the other boards keep the mixed trigger.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::af6224reg {

constexpr uint16_t kChipRegister = 0xFFFF;  // read: the chip identifier on this board
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;
constexpr uint16_t kOffsetHigh = 0xEC42, kOffsetLow = 0xEC43;
constexpr uint16_t kPeriodHigh = ioboard::kFramePeriodHigh, kPeriodMiddle = 0xEC29,
                   kPeriodLow = ioboard::kFramePeriodLow;

}  // namespace vantrel::af6224reg

namespace vantrel {

// What the models on the board differ in (board/af_6224_board.h): the chip
// it checks for, the clock its I/O part counts, the lensless twin's short
// trailer, the host's look-up table offered, and a start that switches the
// stream on whatever the gate said.
struct Af6224BoardDesc {
  uint16_t chipId;
  double ioMHz;
  bool noLens, hostLut, streamDespiteGate;
};

}  // namespace vantrel
