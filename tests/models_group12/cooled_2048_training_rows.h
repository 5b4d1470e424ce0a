// Rows that the transcripts of the cooled 2048 x 2048 cameras with sensor
// training share, written from their documentation: the frame memory of a
// window, the exposure lists, the gain lists and the board's pulses.
#pragma once

#include <cstdint>

#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::cooled2048 {
using namespace cooledrows;  // NOLINT: the shared rows

// The later board's frame memory of a w x h window: bytes = w h (twice at
// more than 8 bits) + 4104, slots = 512,000,000 / bytes - 1; one pair list
// of the slots (0 in real time), the bytes' low word to 8 and their high
// word, the slots' total; then the packets: 8 bits (w h + 64) / 512 and the
// rest / 8, wider (w h + 32) / 256 and the rest / 4, single writes.
inline Rows FrameMemoryAt(uint16_t base, uint32_t w, uint32_t h, bool high, bool realtime = false) {
  const uint32_t n = w * h, bytes = n * (high ? 2 : 1) + 4104;
  const uint32_t slots = (512000000 / bytes - 1) & 0xFFFF, total = slots * bytes;
  const uint32_t q = high ? (n + 32) / 256 : (n + 64) / 512;
  const uint32_t r = high ? ((n + 32) % 256) / 4 : ((n + 64) % 512) / 8;
  const auto at = [base](uint16_t i) { return static_cast<uint16_t>(base + 0x200 * i); };
  return {B(at(0), realtime ? 0 : slots),
          B(at(1), bytes & 0xFFF8),
          B(at(2), bytes >> 16),
          B(at(3), Lo(total)),
          B(at(4), Hi(total)),
          kList,
          B(0x5A00, r),
          B(0x5C00, Lo(q)),
          B(0x5E00, Hi(q))};
}
inline Rows FrameMemory(uint32_t w, uint32_t h, bool high = false, bool realtime = false) {
  return FrameMemoryAt(0xB600, w, h, high, realtime);
}

// The later boards' exposure list: lines, clocks, and the frame's rest P in
// both timing values.
inline Rows Exposure(uint32_t lines, uint64_t clocks, uint32_t p) { return ExposureRows(lines, clocks, p, kList); }

// ATR3CMOS04190KMD's exposure at line base L on a window of h rows: clocks = 50 t,
// lines = clocks / (L + 560) + 0.5 (at least 1), P = (L + 560) (h + 12 -
// lines, or 1 from h + 12 lines on).
inline Rows Exposure02(uint32_t t, uint32_t base, uint32_t h = 2048) {
  const uint64_t clocks = uint64_t{t} * 50;
  uint32_t lines = static_cast<uint32_t>(static_cast<double>(clocks) / (base + 560) + 0.5);
  if (!lines) lines = 1;
  const uint32_t p = (base + 560) * (lines < h + 12 ? h + 12 - lines : 1);
  return Exposure(lines, clocks, p);
}

// ATR3CMOS04190KMD's gain: k = (g - 100) / 50; A, B, C by k, D by k; HDR fixes
// the first three pairs.
inline Rows Gain02(uint16_t b, uint16_t a, uint16_t c, uint16_t d) {
  return {B(0x100B, b), B(0x100A, a), B(0x1009, c), B(0x1007, d), kList};
}
inline const Rows kGain100 = Gain02(0xB010, 0, 0x419E, 0x89F1);

inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList};

// The register read as two transfers.
inline Rows Read(uint16_t reg) { return {{'Q', reg, 0}, {'Q', reg, 0}}; }

}  // namespace vantrel::test::cases::cooled2048
