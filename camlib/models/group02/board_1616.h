// The board of the MTR3CMOS02000 cameras: a 1616 x 1240 sensor (chip
// 0x432A) on the 74.0371 MHz I/O-line board, its window counted from the
// right edge, 650 clocks a line on a fast link (3200 on USB 2.0, doubled at
// 12 bits). The colour camera's ISP also sends RGB888 (`rgbDemosaic`: its
// demosaic method, 0 on the monochrome camera).
#pragma once

#include "models/boards/board74.h"

namespace vantrel {

constexpr IoBoard74Desc Board1616(const RegRow* main, uint16_t mainCount, uint8_t rgbDemosaic) {
  IoBoard74Desc d = {true,
                     board74::Sensor(0x432A),
                     1616,
                     1240,
                     640,
                     12,
                     64,
                     0,
                     100,
                     0,
                     {{650, 650}, {650, 650}},
                     {3200, 3200},
                     0,
                     0,
                     1,
                     16,
                     {{0x06, 0x04}, {0x06, 0x04}},
                     main,
                     mainCount};
  d.setupLevel = 0x02;
  d.setupLevel645 = 0x03;
  d.fullModeCode = 0x09;
  d.binning = false;
  d.windowFromRight = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.rgbDemosaic = rgbDemosaic;
  d.firstMinFrame = 2256;
  d.firstBaseLine = 650;
  return d;
}

}  // namespace vantrel
