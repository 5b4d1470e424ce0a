// The board of the ITCMOS01760 cameras: a 1600 x 1100 monochrome sensor on
// the 74.0371 MHz I/O-line board, its window counted from the right edge,
// 640 clocks a line on a fast link (3200 on USB 2.0, doubled at 16 bits).
#pragma once

#include "models/common/io_board_74.h"

namespace vantrel {

constexpr IoBoard74Desc Itcmos01760Board(uint16_t chip, uint32_t periodMargin, const RegRow* main,
                                         uint16_t mainCount) {
  IoBoard74Desc d = {true, board74::Sensor(chip), 1600, 1100, 640, 12, 76, 0, periodMargin, 0, {{640, 640}, {640, 640}},
                     {3200, 3200}, 0, 0, 1, 0x22, {{0x0C, 0x0C}, {0x0C, 0x0C}}, main, mainCount};
  d.setupLevel = 0x02;
  d.binning = false;
  d.windowFromRight = true;
  return d;
}

}  // namespace vantrel
