// Rules of the CMOS sensor with 8-bit register numbers (0x01 to 0x4F) of
// the 5-megapixel colour cameras: its four colour gains with their share of
// the gain, its PLL program and its window of a read step. The cameras' own
// tables (PLL by speed, windows by resolution, line parts) stay with them.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel::sensor5100 {

// Sensor registers.
inline constexpr uint16_t kRowStart = 0x01, kColumnStart = 0x02, kRows = 0x03, kColumns = 0x04;
inline constexpr uint16_t kPllControl = 0x10, kPllMultiplier = 0x11, kPllDivider = 0x12;
inline constexpr uint16_t kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint16_t kGainFactors[4] = {100, 141, 142, 100};  // percent of the gain each colour takes

// A colour's gain code of `percent`: x = 12 percent / 100 from 8 to 63
// itself, from 64 to `top` 64 + x / 2, else unity (12); + 0x100.
inline uint16_t GainCode(uint32_t percent, uint32_t top) {
  const uint32_t x = percent * 12u / 100u;
  const uint32_t code = x >= 8 && x <= 63 ? x : x >= 64 && x <= top ? 64 + x / 2 : 12;
  return static_cast<uint16_t>(0x100 + code);
}

// The four colours' gain rows of `gain` percent.
inline RowList<4> GainRows(uint16_t gain, uint32_t top) {
  RowList<4> rows;
  for (int i = 0; i < 4; ++i) rows.Add(RegRow{kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u, top)});
  return rows;
}

// The PLL program: the PLL in use, its multiplier and divider, 30 ms, the
// PLL switched in.
inline RowList<5> PllRows(uint16_t multiplier, uint16_t divider) {
  return RowList<5>(RegRow{kPllControl, 0x51}, RegRow{kPllMultiplier, static_cast<uint16_t>(multiplier << 8 | 1)},
                    RegRow{kPllDivider, static_cast<uint16_t>(divider - 1)}, Pause(30), RegRow{kPllControl, 0x53});
}

// A window `width` x `height` from (`left`, `top`) of a mode that reads
// `scale` rows and columns a pixel from (`rowStart`, `columnStart`), with
// the read mode `mode`; room for the camera's own rows after it.
template <size_t N = 8>
RowList<N> WindowRows(uint32_t scale, uint32_t rowStart, uint32_t columnStart, uint32_t left, uint32_t top,
                      uint32_t width, uint32_t height, uint16_t mode) {
  return RowList<N>(RegRow{kRowStart, static_cast<uint16_t>(scale * top + rowStart)},
                    RegRow{kColumnStart, static_cast<uint16_t>(scale * left + columnStart)},
                    RegRow{kRows, static_cast<uint16_t>(scale * height - 1)},
                    RegRow{kColumns, static_cast<uint16_t>(scale * width - 1)}, RegRow{kRowMode, mode},
                    RegRow{kColumnMode, mode});
}

}  // namespace vantrel::sensor5100
