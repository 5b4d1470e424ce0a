// Rows of the transcripts of the 2048 x 2048 boards that train their link
// and time the exposure on their I/O block, as their documentation gives
// them: the exposure's eight pairs, the frame memory's flush, the software
// pulses.
#pragma once

#include <cstdint>

#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::trainedio {

using namespace cooledrows;  // NOLINT: the shared rows

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The exposure of t us on a line of L clocks of `mhz` with H window rows,
// the I/O block at `ticks` a microsecond: lines = t mhz / L + 0.5 (at least
// 1), ticks t x `ticks`, the frame (H + 1) L and the delay L d (d = H + 12 -
// lines below H + 12 lines, else 1), both in I/O ticks. One pair list.
inline Rows Exposure(uint32_t t, uint32_t line, uint32_t rows, double mhz, double ticks) {
  uint32_t lines = static_cast<uint32_t>(t * mhz / line + 0.5);
  if (lines == 0) lines = 1;
  const uint32_t d = lines < rows + 12 ? rows + 12 - lines : 1;
  const auto io = static_cast<uint32_t>(t * ticks);
  const auto frame = static_cast<uint32_t>((rows + 1.0) * line * ticks / mhz);
  const auto delay = static_cast<uint32_t>(double(line) * d * ticks / mhz);
  return {B(0x7C00, Hi(lines)), B(0x7600, Lo(lines)), B(0xEC05, Hi(io)),
          B(0xEC06, Lo(io)),    B(0xEC24, Hi(frame)), B(0xEC25, Lo(frame)),
          B(0xEC30, Hi(delay)), B(0xEC31, Lo(delay)), kList};
}

// The memory held through 0xE800 around a FIFO reset.
inline const Rows kHeldFlush = {B(0xE800, 1), P(1), {'R', 0, 0}, P(30), B(0xE800, 0), P(1)};
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
inline const Rows kPulseAndWait = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(100)};
inline const Rows kAnyRows = {{'U', 0, 0}};

// Ten trainings of a link that never answers trained: the strobe, `waitMs`,
// the state (two transfers); after the second to the ninth the retry
// strobe `retry`, `retryMs` and the strobe again.
inline Rows TenTrainings(uint16_t waitMs, uint16_t retry, uint16_t retryMs) {
  Rows rows;
  for (int i = 0; i < 10; ++i) {
    rows.insert(rows.end(), {B(0x7000, 1), P(waitMs), Q(0x7E00), Q(0x7E00)});
    if (i >= 1 && i <= 8) rows.insert(rows.end(), {B(retry, 1), P(retryMs), B(0x7000, 1)});
  }
  return rows;
}

// Opened at resolution `res` with pixel format `format`, then started.
inline std::vector<Step> Started(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// A camera whose transcript reads every write and register read, its link
// trained from attempt `trainAttempts` on (0xFF: never).
inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint8_t trainAttempts = 0) {
  Camera c{product, std::move(setup), std::move(checks), Reader::Lists};
  c.trainAttempts = trainAttempts;
  return c;
}
constexpr uint8_t kNever = 0xFF;  // the simulated link never trains

}  // namespace vantrel::test::cases::trainedio
