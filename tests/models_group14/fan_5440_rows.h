// Rows that the transcripts of the fan-cooled 5440 x 3648 camera's second
// and third boards share: the sensor behind the bridge (board register
// 0x1000 | (A >> 8), value (A & 0xFF) << 8 | V), its shutter with the
// board's frame length (0x4000/0x5000), its gain code, its restart, and the
// cameras started in trigger mode whose settings the checks read.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases::fan5440 {

using namespace cooled1200;  // NOLINT: the shared rows
using pages::Pg;

inline Rows Shutter(uint32_t s, uint32_t frame) {
  return {Pg(0x000B, s & 0xFF), Pg(0x000C, (s >> 8) & 0xFF), B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)};
}
inline Rows Gain(uint16_t code) { return {Pg(0x0009, code & 0xFF), Pg(0x000A, (code >> 8) & 0x07)}; }
inline const Rows kRestart = {Pg(0x0000, 0x02), P(10), Pg(0x0000, 0x00), P(30), Pg(0x0001, 0x11)};

inline Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks,
                 std::vector<Step> after = {}) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after);
}
inline Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = false) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}
// The line length (board 0x8000) that the model's speed `speed` writes.
inline Camera Line(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return At(product, res, format, {{"speed", {SetSpeed(speed)}, {B(0x8000, line)}}});
}

}  // namespace vantrel::test::cases::fan5440
