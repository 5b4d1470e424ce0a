// Transcript rows of the monochrome 4096 x 3000 cameras on MTR3CMOS12290KMB's
// design, as their documentation gives them: the windows of the full,
// binned and skipped modes, the mode list, the fixed start-up programs, a
// start-up in video mode and the sensor's trigger switch.
#pragma once

#include "support/io_design_rows.h"

namespace vantrel::test::cases::iodesign {

// Full resolution: W = w + 16, H = (h + 47) rounded down to eights, the
// board's left 2 and top 0x44 in the same list.
inline Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, (h + 47) & 0xFFF8, w, h), {B(0x0A00, 2), B(0x0B00, 0x44), kBulk}});
}
// Binned 2 x 2: W = w + 16, H = (h + 16 + 7) in eights; the board's left 2
// and top 0x22 written after the list.
inline Rows Binned2Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, (h + 23) & 0xFFF8, w, h), {kBulk, B(0x0A00, 2), B(0x0B00, 0x22)}});
}
// Binned 4 x 4: the sensor reads 2 x 2 at twice the offsets, W = (w + 8) x 2,
// H = ((h + 8) x 2 + 7) in eights; the board's left 0 and top 0x0F after.
inline Rows Binned4Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(2 * x, 2 * y, (w + 8) * 2, ((h + 8) * 2 + 7) & 0xFFF8, w, h),
                    {kBulk, B(0x0A00, 0), B(0x0B00, 0x0F)}});
}
// Skipping, the board alone crops: left x / 4 + 2 and top y + 34 in the
// 2 x 2 mode, x / 4 and y + 15 in the 4 x 4 mode, after the list.
inline Rows SkippedWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, bool smallest) {
  return {Br(0x0304, 0),
          Br(0x0305, 0),
          B(0x0800, w / 4),
          B(0x0900, h),
          kBulk,
          B(0x0A00, smallest ? x / 4 : x / 4 + 2),
          B(0x0B00, smallest ? y + 15 : y + 34)};
}

// The mode list: the readout code (0x10 binning, 0x08 skipping in the
// reduced modes), the mode's rows, the board's mode 0, 1 or 3, 0x0D00 and
// 0x0E00 (4 in the binned 4 x 4 mode).
inline Rows ModeList(int mode, bool skip) {
  const bool reduced = mode != 0;
  const uint8_t code = !reduced ? 0x00 : skip ? 0x08 : 0x10;
  return {Br(0x023C, code),
          Br(0x02D0, reduced ? 0x10 : 0x20),
          Br(0x02D1, reduced ? 0x08 : 0x10),
          Br(0x02D2, reduced ? 0x10 : 0x20),
          Br(0x02D3, reduced ? 0x08 : 0x10),
          Br(0x02E2, reduced ? 0x08 : 0x04),
          Br(0x02E3, reduced ? 0x20 : 0x12),
          Br(0x02E5, reduced ? 0x04 : 0x02),
          Br(0x02E6, reduced ? 0x10 : 0x08),
          Br(0x043E, reduced ? 0x2B : 0x33),
          Br(0x0721, reduced ? 0xA9 : 0x51),
          Br(0x0722, reduced ? 0xB0 : 0xB1),
          Br(0x0746, reduced ? 0x2A : 0x54),
          B(0x0400, mode == 2 ? 3 : mode),
          B(0x0D00, mode == 2 ? 1 : 0),
          B(0x0E00, mode == 2 && !skip ? 4 : 0),
          kBulk};
}

// The fixed programs of the start-up, the second as far as it is known
// (125 records, of which the first two and the last are given).
// clang-format off
inline const Rows kPrograms = {
    Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x18), Br(0x0219, 0x03), Br(0x021B, 0x2A),
    Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01), Br(0x0420, 0x80), Br(0x0421, 0x05),
    Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80), Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90),
    kBulk,
    Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x1C34, 0x0A), kBulk,
    Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043C, 0x19), Br(0x043D, 0x00),
    Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10),
    Br(0x07B5, 0x00), Br(0x0B04, 0x00), kBulk,
};
// clang-format on

// A start-up in video mode: standby, the sample width, the programs, the
// mode list with its whole window (the frame memory, then the line length
// with the frame memory again, the flush), the run list and the closing
// flush.
inline Rows StartUpRows(Rows mode, Rows window, Rows memory, uint32_t line) {
  return Join<Row>(
      {{Br(0x0200, 1), B(0x0200, 0)}, kPrograms, mode, window, memory, memory, Line(line), kFlush, kRun, kFlush});
}

// At the precise rate of 10 frames a second: VMAX 742,500,000 / (842 x
// 100) = 8818 lines; P = (10,000,000 / 100) x 50 = 5,000,000 ticks; the full
// frame's readout 4096 + 120 = 4216 lines, trunc(842 x 50 x 4216 / 74.25) =
// 2,390,486 ticks.
constexpr uint32_t kReadout = 2390486;

// The sensor's trigger switch: standby, the readout held, the trigger code,
// out of standby, released, the board's trigger enable.
inline Rows SensorTrigger(bool on) {
  return {Br(0x0200, 1), Br(0x0210, 1), Br(0x0600, on ? 0x0A : 0x00), Br(0x0200, 0), Br(0x0210, 0),
          B(0xEC00, on), kBulk};
}

}  // namespace vantrel::test::cases::iodesign
