// The writes the cooled cameras without I/O lines of the first chip-0x1291
// board share (ATR3CMOS25940KME/KPD, ATR3CMOS08980KPC), read from their
// documentation apart from the models' code: the packet layout of a window,
// the gate's release of n frames and the cameras' start in a state.
// Single writes and pair lists ('L' ends one).
#pragma once

#include "models_group16/cooled_9568_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::gatedrows {

using cooled9568rows::B;
using cooled9568rows::kFlush;
using cooled9568rows::P;
using cooled9568rows::S;

constexpr Row kSkip = {'U', 0, 0};

// Opened, the mode and pixel format chosen, low noise set, started.
inline std::vector<Step> Started(int64_t res, int64_t format, int64_t lowNoise) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise), Start(res)};
}

// The packet layout of a w x h window: R = (w >> 4) & 0x3F and B = w >> 10
// at 8 bits ((w >> 3) & 0x3F and w >> 9 above); 0x5A00 = R x 256 + B; then
// the low and high words of h x (B + 1 when R is not 0, else B).
inline Rows Packets(uint32_t w, uint32_t h, bool high) {
  const uint32_t r = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F, b = high ? w >> 9 : w >> 10;
  const uint32_t n = h * (r ? b + 1 : b);
  return {B(0x5A00, r * 256 + b), B(0x5C00, n), B(0x5E00, n >> 16)};
}

// The ordinary release of n frames: the board's long state off, the
// sensor's drive `drive` = 0x10 and sync `sync` = 1, the gate shut, 1 ms,
// the flush, 10 ms, n.
inline Rows Release(uint16_t n, uint16_t drive, uint16_t sync) {
  return Join<Row>({{B(0xB600, 0), S(drive, 0x10), S(sync, 0x01), B(0x0A00, 0), P(1)}, kFlush, {P(10), B(0x0A00, n)}});
}

// The start of `product` at `res` after its open: `rows` from their first
// on, more may follow.
inline Camera StartAt(uint16_t product, int64_t res, const char* name, Rows rows) {
  return cooled9568rows::Lists(product, {Open(), Size(res)}, {{name, {Start(res)}, std::move(rows), Match::Within}});
}

}  // namespace vantrel::test::cases::gatedrows
