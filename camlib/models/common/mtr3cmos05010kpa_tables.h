// MTR3CMOS05010KPA's description on MTR3CMOS12290KMB's design, for the
// later cameras of its colour 2448 x 2048 sensor (chip 0x541A, 74.25 MHz):
// full resolution read over the sensor's whole width and cropped by the
// board, a 2 x 2 mode the board alone crops, and the board's colour
// processing. Its second program is known only by its length and some
// rows. Description data only.
#pragma once

#include <iterator>

#include "models/common/mtr3cmos12290kmb_design.h"

namespace vantrel::mtr3cmos05010kpa_tables {

using iodesign::ModeRow;

// 126 sensor records in ascending chip order; the 123 between these are
// not known here (among them 07:9D = 0x02 after 07:9C, and 07:A9 = 0x62).
inline constexpr RegRow kSetUp[] = {Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Unknown(123), Sen(0x1C34, 0x0A)};
inline constexpr auto kOutputs = iodesign::OutputsWithoutLevels();

inline constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA8, 0xD4}, {0x02D1, 0x09, 0x04}, {0x02D2, 0xA8, 0xD4}, {0x02D3, 0x09, 0x04}, {0x02E2, 0x04, 0x06},
    {0x02E3, 0x1C, 0x24}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x0C, 0x10}, {0x043C, 0x19, 0x11}, {0x043D, 0x00, 0x00},
    {0x043E, 0x33, 0x23}, {0x0721, 0x3D, 0x21}, {0x0746, 0x0F, 0x08},
};

// Lines at 100 % by [16-bit][reduced] on USB 3 and by [reduced] on USB 2.0;
// the line before the first is 534.
inline constexpr uint16_t kLinkLines[2][2] = {{532, 408}, {934, 450}};
inline constexpr uint16_t kSlowLines[2] = {5340, 2533};
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc b = iodesign::Board(iodesign::Sensor(), 2448, 2048, kLinkLines, kSlowLines, 120, 1190);
  b.line = 534;
  b.firstMinFrame = 2168;
  return b;
}();

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = {&kBoard,
                    {Rows(iodesign::kClocks<0x18>), Rows(kSetUp), Rows(kOutputs.rows)},
                    kModeRows,
                    static_cast<uint8_t>(std::size(kModeRows))};
  d.codes = {0x03, 0x0B, 0x0B};
  d.crop.fullTop = 0x43;
  d.shortestShutter[0] = 28;
  d.shortestShutter[1] = 48;
  d.reducedLines = 1190;
  d.skippedFrame = 1140;
  d.fullFrameMargin = 160;
  d.reducedOnBoard = true;
  d.fullWidthRead = true;
  d.ispDemosaic = 1;
  return d;
}();

}  // namespace vantrel::mtr3cmos05010kpa_tables
