// Transcript rows of the colour 4096 x 3000 cameras on MTR3CMOS12290KMB's
// design, as their documentation gives them: the full-width window, the
// board's crop of the reduced modes, the mode list and the readouts at the
// precise rate of 10 frames a second.
#pragma once

#include "support/io_design_colour_rows.h"

namespace vantrel::test::cases::iodesign::colour4096 {

// Full resolution: the sensor reads its whole width (4112 = 0x1010).
inline Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) { return FullWidthWindow(4112, x, y, w, h); }
// The reduced modes: the sensor's crop off by two single writes, then the
// board alone crops in one list: in the 2 x 2 mode w / 4 x h at x / 4 + 2
// and y + 34; in the 4 x 4 mode twice the output, w / 2 x 2h at x / 2 + 2
// and (y + 17) x 2; on boards that start the crop `lower` rows further
// down, the top that much more in both modes.
inline Rows ReducedWindow(int mode, uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t lower = 0) {
  const Rows off = {Br(0x0304, 0), Br(0x0305, 0)};
  if (mode == 1)
    return Join<Row>({off, {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2), B(0x0B00, y + 34 + lower), kBulk}});
  return Join<Row>(
      {off, {B(0x0800, w / 2), B(0x0900, h * 2), B(0x0A00, x / 2 + 2), B(0x0B00, (y + 17) * 2 + lower), kBulk}});
}

// The mode list: the readout code, the mode's rows, the board's mode
// (0, 1, 3), 0x0D00 and 0x0E00 (1 in the 4 x 4 mode).
inline Rows ModeList(int mode) {
  const bool r = mode != 0, m2 = mode == 2;
  return {Br(0x023C, r ? 0x08 : 0x00),
          Br(0x02D0, r ? 0x10 : 0x20),
          Br(0x02D1, r ? 0x08 : 0x10),
          Br(0x02D2, r ? 0x10 : 0x20),
          Br(0x02D3, r ? 0x08 : 0x10),
          Br(0x02E2, m2  ? 0x08
                     : r ? 0x06
                         : 0x04),
          Br(0x02E3, r ? 0x20 : 0x12),
          Br(0x02E5, m2 ? 0x04 : 0x02),
          Br(0x02E6, m2  ? 0x10
                     : r ? 0x0E
                         : 0x08),
          Br(0x043C, r ? 0x11 : 0x19),
          Br(0x043D, 0x00),
          Br(0x043E, r ? 0x23 : 0x33),
          Br(0x0721, r ? 0xA9 : 0x51),
          Br(0x0722, r ? 0xB0 : 0xB1),
          Br(0x0746, r ? 0x2A : 0x54),
          B(0x0400, m2 ? 3 : mode),
          B(0x0D00, m2 ? 1 : 0),
          B(0x0E00, m2 ? 1 : 0),
          kBulk};
}

// At the precise rate of 10 frames a second: VMAX 742,500,000 / (842 x
// 100) = 8818 lines; the full frame's readout 4096 + 120 = 4216 lines,
// trunc(842 x 50 x 4216 / 74.25) = 2,390,486 ticks.
constexpr uint32_t kReadout = 2390486;
// The reduced modes at line 454: VMAX 742,500,000 / 45,400 = 16,354; the
// readout 1620 lines, trunc(454 x 50 x 1620 / 74.25) = 495,272 ticks.
constexpr uint32_t kReducedReadout = 495272;

}  // namespace vantrel::test::cases::iodesign::colour4096
