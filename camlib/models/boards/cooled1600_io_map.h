// The cooled board with an I/O block of the 1600 x 1100 sensor, chip
// 0x432A (board/cooled_1600_io_board.h): its chip check and what the
// models on it differ in for the board. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel {

struct Cooled1600IoBoardDesc {
  uint16_t tecLimit;  // the cooler's drive limit of the catalogue's voltage
  // The colour model's offset list of two words of all ones, from board
  // version word `offsetsVersion` on.
  bool colour;
  uint16_t offsetsVersion;
};

namespace cooled1600io {

inline constexpr uint16_t kChipId = 0x432A;
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};

}  // namespace cooled1600io
}  // namespace vantrel
