// Transcript rows of the colour cameras on MTR3CMOS12290KMB's design, as
// their documentation gives them: the fixed start-up programs they share,
// the board's colour processor, a start-up in video mode and the end of a
// still switch.
#pragma once

#include "support/io_design_rows.h"

namespace vantrel::test::cases::iodesign {

// The fixed programs of the start-up: the clocks, the second as far as it
// is known (the first two and the last of its records given), the outputs
// without 04:3C and 04:3D.
// clang-format off
inline const Rows kColourPrograms = {
    Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x18), Br(0x0219, 0x03), Br(0x021B, 0x2A),
    Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01), Br(0x0420, 0x80), Br(0x0421, 0x05),
    Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80), Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90),
    kBulk,
    Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x1C34, 0x0A), kBulk,
    Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x0600, 0x00), Br(0x0630, 0x01),
    Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10), Br(0x07B5, 0x00), Br(0x0B04, 0x00),
    kBulk,
};
// clang-format on

// Full resolution: the sensor reads its whole width (`sensorColumns`) from
// column 0 and the rows from y, H = (h + 47) in eights; the board crops
// w / 4 x h at x / 4 + 2 and top 0x43, all in one list.
inline Rows FullWidthWindow(uint32_t sensorColumns, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t ch = (h + 47) & 0xFFF8;
  return {Br(0x0304, 0x03),
          Br(0x0320, 0x00),
          Br(0x0321, 0x00),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, sensorColumns & 0xFF),
          Br(0x0325, (sensorColumns >> 8) & 0x1F),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, x / 4 + 2),
          B(0x0B00, 0x43),
          kBulk};
}

// The board's processor: on, gamma on, Bayer phase 4, demosaic method 1.
inline const Rows kIspSetup = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)};

// A start-up in video mode: the ISP-enable hook of the pipeline's first
// step, standby, the sample width, the `programs`, the mode list with its
// whole window, the frame memory twice, the line's rows, the flush, the run
// list, the processor's set-up and the closing flush.
inline Rows ColourStartUpRowsOf(const Rows& programs, Rows mode, Rows window, Rows memory, Rows line) {
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1), Br(0x0200, 1), B(0x0200, 0)},
                    programs,
                    mode,
                    window,
                    memory,
                    memory,
                    line,
                    kFlush,
                    kRun,
                    kIspSetup,
                    kFlush});
}
// ... with the 4096 x 3000 sensor's programs and the line alone.
inline Rows ColourStartUpRows(Rows mode, Rows window, Rows memory, uint32_t line) {
  return ColourStartUpRowsOf(kColourPrograms, mode, window, memory, Line(line));
}

// The reduced modes the board alone crops: the sensor's crop off by two
// single writes, then in one list in the 2 x 2 mode w / 4 x h at x / 4 + 2
// and y + 46; in the 4 x 4 mode twice the output, w / 2 x 2h at x / 2 + 2
// and (y + 23) x 2.
inline Rows BoardReducedWindow(int mode, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const Rows off = {Br(0x0304, 0), Br(0x0305, 0)};
  if (mode == 1)
    return Join<Row>({off, {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2), B(0x0B00, y + 46), kBulk}});
  return Join<Row>({off, {B(0x0800, w / 2), B(0x0900, h * 2), B(0x0A00, x / 2 + 2), B(0x0B00, (y + 23) * 2), kBulk}});
}

// The end of a still switch: after the gain the sequencer's first entry
// (its code + 1), the sensor out of standby, the board's processor on or
// off, the frame memory flushed.
inline Rows StillEnd(bool isp) {
  return Join<Row>(
      {{B(0xEC52, 0), B(0xEC43, 1), kBulk, Br(0x0200, 0), P(10), Br(0x0210, 0), B(0xF200, isp ? 1 : 0)}, kFlush});
}

}  // namespace vantrel::test::cases::iodesign
