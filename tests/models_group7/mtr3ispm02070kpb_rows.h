// Transcript rows of the colour 1920 x 1080 sensor behind the bridge that
// MTR3ISPM02070KPB's board and U3CMOS02070KPA's share: the exposure and
// gain writes held by page-2 register 0x01, and the window with the
// board's crop. Table data for the model runner.
#pragma once

#include <cstdint>

#include "support/bridged_rows.h"

namespace vantrel::test::cases::sensor1920x1080 {

using bridged::B;
using bridged::Br;

// Held: SHS in page 2's 0x20, 0x21 and 0x22 (one bit), VMAX in the board's
// 0x4000 (high word) and 0x5000 (low word).
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(2, 0x01, 1),
          Br(2, 0x20, shs & 0xFF),
          Br(2, 0x21, shs >> 8 & 0xFF),
          Br(2, 0x22, shs >> 16 & 0x01),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          Br(2, 0x01, 0)};
}
// The 10-bit code, held: low byte in 0x14, two bits in 0x15.
inline Rows Gain(uint16_t code) {
  return {Br(2, 0x01, 1), Br(2, 0x14, code & 0xFF), Br(2, 0x15, code >> 8 & 3), Br(2, 0x01, 0)};
}

// The window w x h at x, y: the sensor's 32 columns and 8 rows larger,
// starting 8 rows lower, then the board's crop w / 8, h, 2, 21.
inline Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t top = y + 8, high = h + 8, wide = w + 32;
  return {Br(2, 0x38, top & 0xFF),
          Br(2, 0x39, top >> 8 & 7),
          Br(2, 0x3A, high & 0xFF),
          Br(2, 0x3B, high >> 8 & 7),
          Br(2, 0x3C, x & 0xFF),
          Br(2, 0x3D, x >> 8 & 7),
          Br(2, 0x3E, wide & 0xFF),
          Br(2, 0x3F, wide >> 8 & 7),
          B(0xA200, w / 8),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 21)};
}

}  // namespace vantrel::test::cases::sensor1920x1080
