// Transcript rows of the cameras of the 6224 x 4168 sensor (chip 0x1291) on
// the I/O-line board with frame memory: sensor register 0xPPAA = v is the
// bridged board write 0x10PP = AA << 8 | v, bulk records to the board, each
// request closed by 'K'. Table data for the model runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::board1291 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t pageAddress, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 + (pageAddress >> 8)), ((pageAddress & 0xFF) << 8) | (value & 0xFF));
}
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The flush: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms, 0xB200 = 0, 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};
// Video: the flush, free run, trigger mode off. Trigger: the board
// stopped, the flush, trigger mode on.
inline const Rows kVideoSwitch = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
inline const Rows kTriggerSwitch = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

// The frame memory of w x h at 8 bits: B = w h + 4096, slots 512,000,000 /
// B - 1 (at most 0xFFFF), all slots' bytes; then the packets of w h + 64
// bytes: ((P + 64) mod 1024) / 16 and (P + 64) / 1024; two lists.
inline Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint16_t tail, uint32_t packets) {
  return {B(0xB600, slots),         B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),   B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16),   K(),
          B(0x5A00, tail),          B(0x5C00, packets),
          B(0x5E00, packets >> 16), K()};
}

// The exposure list: V, G = V - 2,160,000 / line, the clocks (t x 50), W,
// D = (h + 88) x line x 50 / 72, lines + 1, R; the monochrome model's short
// exposure flag last.
inline Rows Exposure(bool mono, uint32_t v, uint32_t g, uint64_t clocks, uint32_t w, uint64_t d, uint32_t lines,
                     uint16_t r, uint16_t shortFlag = 0) {
  const auto word = [](uint64_t x, int shift) { return static_cast<uint32_t>((x >> shift) & 0xFFFF); };
  Rows rows = {B(0x0500, v >> 16),
               B(0x0600, v),
               B(0x1F06, g >> 16),
               B(0x1F07, g),
               B(0xEC05, word(clocks, 32)),
               B(0xEC06, word(clocks, 16)),
               B(0xEC10, word(clocks, 0)),
               B(0xEC30, w >> 16),
               B(0xEC31, w),
               B(0xEC24, word(d, 32)),
               B(0xEC0C, word(d, 16)),
               B(0xEC25, word(d, 0)),
               B(0xEC62, (lines + 1) >> 16),
               B(0xEC63, lines + 1),
               B(0xEC66, r)};
  if (mono) rows.push_back(B(0x1F0C, shortFlag));
  rows.push_back(K());
  return rows;
}

}  // namespace vantrel::test::cases::board1291
