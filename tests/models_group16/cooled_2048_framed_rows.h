// Rows that the transcripts of the cooled 2048 x 2048 cameras whose frame
// lasts the window's rows and one line share, written from their
// documentation: the exposure list, the frame memory at 0x5000, the flush
// through 0xE800 and the trigger unit's arming.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "models_group12/cooled_2048_training_rows.h"

namespace vantrel::test::cases::framed2048 {
using namespace cooled2048;  // NOLINT: the shared rows

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

// The exposure list of d lines, c clocks, the frame F and the read-out
// delay R in clocks.
inline Rows ExposureOf(uint32_t d, uint64_t c, uint64_t f, uint32_t r) {
  return {
      B(0x7C00, Hi(d)),   B(0x7600, Lo(d)), B(0xEC05, c >> 32), B(0xEC06, c >> 16), B(0xEC10, c), B(0xEC24, f >> 32),
      B(0xEC0C, f >> 16), B(0xEC25, f),     B(0xEC30, Hi(r)),   B(0xEC31, Lo(r)),   kList};
}
// t us on h rows with a line of lc clocks of `mhz`: c = mhz t clocks, d =
// c / lc + 0.5 lines (at least 1), the frame F = (h + 1) lc, the read-out
// delay R = lc (h + 12 - d, or 1 from h + 12 lines on).
inline Rows FramedExposure(uint32_t t, uint32_t lc, uint32_t mhz, uint32_t h = 2048) {
  uint32_t d = static_cast<uint32_t>(double(t) * mhz / lc + 0.5);
  if (!d) d = 1;
  return ExposureOf(d, uint64_t{t} * mhz, uint64_t{h + 1} * lc, lc * (d < h + 12 ? h + 12 - d : 1));
}

// The frame memory of a w x h window at 0x5000: bytes = w h (twice at more
// than 8 bits) + 4104, slots = 512,000,000 / bytes - 1 held at 0xFFFF (a
// small window would wrap the 16-bit count to a handful of slots); then the
// packets.
inline Rows Memory(uint32_t w, uint32_t h, bool high = false) {
  const uint32_t n = w * h, bytes = n * (high ? 2 : 1) + 4104, all = 512000000 / bytes - 1;
  const uint32_t slots = all > 0xFFFF ? 0xFFFF : all, total = slots * bytes;
  const uint32_t q = high ? (n + 32) / 256 : (n + 64) / 512;
  const uint32_t r = high ? ((n + 32) % 256) / 4 : ((n + 64) % 512) / 8;
  return {B(0x5000, slots),     B(0x5200, bytes & 0xFFF8), B(0x5400, bytes >> 16),
          B(0x5600, Lo(total)), B(0x5800, Hi(total)),      kList,
          B(0x5A00, r),         B(0x5C00, Lo(q)),          B(0x5E00, Hi(q))};
}

inline const Rows kHeldFlush = {B(0xE800, 1), P(1), {'R', 0, 0}, P(30), B(0xE800, 0), P(1)};
// The trigger unit armed: no frames, 1 ms, the flush, trigger mode.
inline const Rows kArm = Join<Row>({{B(0x7400, 0), P(1)}, kHeldFlush, {B(0xEC00, 1)}});

// A started camera at resolution `res` in `format`, and one whose checks
// read every board write, pair list and read.
inline std::vector<Step> StartedIn(int64_t res = 0, int64_t format = NX_PIXELFORMAT_RAW8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
// An opened camera whose board trains its link from attempt `attempts` on
// (VSIM_TRAIN_NEVER: never), busy for `busy` read transfers first.
inline Camera TrainingFrom(uint16_t product, uint8_t attempts, uint8_t busy, std::vector<Check> checks) {
  return {product, {Open(), Size(0)}, std::move(checks), Reader::Lists, 0, attempts, busy};
}
// The link's training strobe, `ms` and the state read.
inline Rows Training(uint16_t ms) { return Join<Row>({{B(0x7000, 1), P(ms)}, Read(0x7E00)}); }
// Ten trainings in a row, each failed one from the second to the ninth
// followed by `retry`.
inline Rows TenTrainings(uint16_t ms, const Rows& retry) {
  Rows rows;
  for (int i = 0; i < 10; ++i) rows = Join<Row>({rows, Training(ms), i >= 1 && i < 9 ? retry : Rows{}});
  return rows;
}

}  // namespace vantrel::test::cases::framed2048
