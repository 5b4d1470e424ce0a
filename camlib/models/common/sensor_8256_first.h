// The monochrome 8256 x 5616 Sony sensor (chip 0x492A) on the boards that
// time its lines in board register 0x8000: the sensor's window rows of the
// full and the 2 x 2 binned readout, the line length by speed, readout and
// sample width (twelve times longer on USB 2.0), the sensor's line timing
// value of the binned readouts, and the board's packets of a row. Shared by
// the first board version's camera (sensor_8256.cpp) and the cooled
// ATR3CMOS46370KMD on its I/O-line board, and the board reset these
// boards' start-ups begin with (ATR3CMOS46370KMA's too). Description data
// and rules.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "models/common/sensor_294a_rules.h"
#include "usb/cusb.h"

namespace vantrel::sensor8256 {

// The sensor's window rows of the full and the binned readout; the board
// takes width / 4 and the set-up pair 8, 4 and 4, 4.
constexpr sensor294a::WindowForm kFullForm = {true, 96, 176, 8, 0, 5616, 0x20, 48, 16, 4, 8, 4, false};
constexpr sensor294a::WindowForm kBinnedForm = {true, 48, 88, 4, 0, 2808, 0x10, 32, 16, 4, 4, 4, false};

// Line lengths by speed (0 to 2, above as 2) and mode: {8 bits, high bit depth}.
constexpr uint16_t kLines[3][4][2] = {{{1760, 3520}, {1760, 3520}, {1000, 1000}, {720, 720}},
                                      {{880, 1760}, {880, 1760}, {500, 500}, {360, 360}},
                                      {{440, 880}, {440, 880}, {250, 250}, {180, 180}}};
constexpr uint16_t kUsb2Lines = 12;

// The line length of speed `level` in `mode` (0 to 3, any other as 0): the
// table's, twelve times it off the fast link, kept to 16 bits.
inline uint16_t LineLength(uint16_t level, uint8_t mode, bool highBitDepth, bool fastLink) {
  uint16_t line = kLines[std::min<uint16_t>(level, 2)][mode > 3 ? 0 : mode][highBitDepth ? 1 : 0];
  if (!fastLink) line = static_cast<uint16_t>(line * kUsb2Lines);
  return line;
}

// The sensor's line timing value: 0 in the full and the 2048-column
// readouts, else by sample width.
constexpr uint32_t LineTiming(uint8_t mode, bool highBitDepth) {
  return mode == 1 || mode == 3 ? (highBitDepth ? 2500 : 1320) : 0;
}

// Packets of 2^shift pixels, the rest of a row in 64ths of one.
inline sensor294a::Packets PacketsAt(uint16_t w, unsigned shift) {
  const uint32_t full = w >> shift, rest = (w >> (shift - 6)) & 0x3F;
  return {static_cast<uint16_t>(rest << 8 | full), full + (rest != 0 ? 1 : 0)};
}

// The board's reset (request 0x25, traced "ResetHW"), then after 50 ms the
// readout `mode` in board register `readout` and after 10 ms the sample
// width (0x0200); the first failure.
HRESULT ResetToMode(CUsb& cam, uint16_t readout, uint8_t mode, bool highBitDepth);

}  // namespace vantrel::sensor8256
