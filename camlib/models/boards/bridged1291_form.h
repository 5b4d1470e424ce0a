// What the cooled boards of the Sony sensors behind the board's bridge
// (chip 0x1291: the 3008 x 3008 and 6224 x 4168 lines) differ in from one
// sensor's line and generation to another, read by board/bridged_1291_board.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel {

struct Bridged1291Form {
  BoardChipCheck open;
  bool second;  // the second generation
  // The acquisition count (0 stops, 0xFFFF video, n frames), the TEC's
  // target and the heater's level and switch with its levels 1 to 4.
  uint16_t count, tecTarget, heaterLevel, heaterEnable;
  uint16_t heaterLevels[4];
  // A board write after the chip check (none: register 0), its result not
  // looked at, and the time the board takes to settle after it.
  uint16_t openMode, openModeValue;
  uint32_t openSettleMs;
};

// The form of a line's board map `m` (its count, cooler and heater
// registers) with the heater's `levels` and the write after the open.
template <class Map>
constexpr Bridged1291Form FormOf(const Map& m, const BoardChipCheck& open, bool second, const uint16_t (&levels)[4],
                                 uint16_t openMode = 0, uint16_t openModeValue = 0, uint32_t openSettleMs = 0) {
  return {open,
          second,
          m.count,
          m.tecTarget,
          m.heaterLevel,
          m.heaterEnable,
          {levels[0], levels[1], levels[2], levels[3]},
          openMode,
          openModeValue,
          openSettleMs};
}

}  // namespace vantrel
