// The board of ITCMOS02830KMB and ITCMOS02810KPA: the 1936 x 1464 sensor of
// chip 0x428A (1920 wide on the colour camera) on the 74.0371 MHz I/O-line
// board that takes every list as records, read in full (the sensor crops,
// counting rows from the bottom edge) or 2 x 2 binned (the board crops).
// Unlike ITCMOS02830KMA's board its full readout is sensor 02:3C = 0x11
// with board 0x0400 = 1; its readout register holds what is left of the
// readout after the exposure; binned, a long exposure keeps 16 lines beyond
// it, as many as the shortest shutter; the triggered rate is bound by the
// window's rows + 100; the host's strobe delays go to the I/O part as set
// and each exposure writes its own. The start-up table is known only by its
// length and its ends, so both cameras run against the simulator only.
#pragma once

#include <iterator>

#include "models/boards/board74.h"

namespace vantrel::board428a1936 {

// 88 records; the 79 between these are not known here.
// clang-format off
inline constexpr RegRow kStartUp[] = {
    Page(2, 0x10, 0x81), Page(2, 0x11, 0x0E), Page(2, 0x12, 0x20), Page(2, 0x13, 0x07), Page(2, 0x14, 0x49),
    Page(2, 0x15, 0x3B), Page(2, 0xE5, 0x08), Unknown(79), Page(0x19, 0x28, 0x01), Pause(5),
};
// clang-format on
static_assert(std::size(kStartUp) == 10, "seven known rows, the unknown run, the last row and the wait");

// The board of a camera `width` wide: the crop offsets at full resolution
// (x, y) and the binned crop's rows below its top. `ispDemosaic` the board
// processor's demosaic method (0: none, the monochrome camera).
constexpr IoBoard74Desc Board(uint16_t width, uint16_t fullLeft, uint16_t fullTop, uint16_t binnedTop,
                              uint8_t ispDemosaic) {
  IoBoard74Desc d = {false,
                     board74::Sensor(0x428A),
                     width,
                     1464,
                     401,
                     16,
                     60,
                     796,
                     64,
                     0,
                     {{401, 220}, {716, 354}},
                     {4256, 2078},
                     2,
                     binnedTop,
                     fullLeft,
                     fullTop,
                     {{0x10, 0x0C}, {0x08, 0x08}},
                     kStartUp,
                     static_cast<uint16_t>(std::size(kStartUp))};
  d.fullModeCode = 0x11;
  d.binnedModeCode = 0x00;
  d.fullModeSelected = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.longShutter[1] = 16;
  d.readoutTail[0] = 13;
  d.readoutTail[1] = 21;
  d.triggerRateMargin = 100;
  d.keptStrobes = false;
  d.ispDemosaic = ispDemosaic;
  return d;
}

}  // namespace vantrel::board428a1936
