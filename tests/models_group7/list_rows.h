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

}  // namespace vantrel::test::cases::lists
