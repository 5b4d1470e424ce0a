// Transcript rows of the group's cameras of the 0x294A sensor family whose
// settings travel as Sony I2C lists inside the register hold 0x302B ('S',
// 'L' at each list's end; the board's own 'B'). Table data for the model
// runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::lists {

// One list: shutter SHS, the long-exposure pair, frame length VMAX (in
// thousands of lines past 65535 lines), inside the register hold.
inline Rows Exposure(uint32_t shs, uint32_t vmax, bool longForm = false) {
  const auto s = [](uint16_t reg, uint32_t value) { return Row{'S', reg, static_cast<uint16_t>(value)}; };
  return {s(0x302B, 1),
          s(0x302C, shs & 0xFF),
          s(0x302D, shs >> 8 & 0xFF),
          s(0x300E, longForm ? 0xE7 : 0),
          s(0x300F, longForm ? 3 : 0),
          s(0x30A9, vmax & 0xFF),
          s(0x30AA, vmax >> 8 & 0xFF),
          s(0x30AB, vmax >> 16 & 0x0F),
          s(0x302B, 0),
          Row{'L', 0, 0}};
}
// The board's packets: the row's layout, the frame's count in two words.
inline Rows Packets(uint32_t layout, uint32_t perFrame) {
  const auto b = [](uint16_t reg, uint32_t value) { return Row{'B', reg, static_cast<uint16_t>(value)}; };
  return {b(0x5A00, layout), b(0x5C00, perFrame & 0xFFFF), b(0x5E00, perFrame >> 16)};
}

// The sensor's window list: columns from a to b, the first row c, the rows
// left out d, the row constant k, the row ends e and f; then the board's
// w / 4, h and its two crop values.
struct WindowValues {
  uint32_t a, b, c, d, k, e, f;
  uint16_t w, h, setUp0, setUp1;
};
inline Rows Window(const WindowValues& v) {
  const auto s = [](uint16_t reg, uint32_t value) { return Row{'S', reg, static_cast<uint16_t>(value)}; };
  const auto b = [](uint16_t reg, uint32_t value) { return Row{'B', reg, static_cast<uint16_t>(value)}; };
  return {s(0x3034, 0),
          s(0x3035, 1),
          s(0x3036, v.a & 0xFF),
          s(0x3037, v.a >> 8 & 0x3F),
          s(0x3038, v.b & 0xFF),
          s(0x3039, v.b >> 8 & 0x3F),
          s(0x30DD, 1),
          s(0x30E0, v.c & 0xFF),
          s(0x30E1, v.c >> 8),
          s(0x30DE, v.d & 0xFF),
          s(0x30DF, v.d >> 8 & 0x3F),
          s(0x30E2, 0),
          s(0x312F, v.k),
          s(0x3130, v.e & 0xFF),
          s(0x3131, v.e >> 8 & 0x1F),
          s(0x3132, v.f & 0xFF),
          s(0x3133, v.f >> 8 & 0x1F),
          Row{'L', 0, 0},
          b(0xA200, v.w / 4),
          b(0xA400, v.h),
          b(0xA600, v.setUp0),
          b(0xA800, v.setUp1)};
}

}  // namespace vantrel::test::cases::lists
