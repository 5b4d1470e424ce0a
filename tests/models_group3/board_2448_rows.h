// The rows the 2448 x 2048 I/O-line boards' transcripts are written in: a
// sensor register through the board's bridge, board registers, the end of a
// bulk list, pauses, the sensor's hold around its timing registers, the
// frame memory's flush and the line length.
#pragma once

#include "support/group2_camera.h"

namespace vantrel::test::board2448 {

// Sensor register `reg` = d as the board's bridge takes it.
constexpr sony::Row Sen(uint16_t reg, uint8_t d) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d)};
}
constexpr sony::Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr sony::Row kBulk{'K', 0, 0};
constexpr sony::Row kSkip{'U', 0, 0};
constexpr sony::Row Pause(uint16_t ms) { return {'P', 0, ms}; }
constexpr sony::Row kHold = Sen(0x0208, 1), kRelease = Sen(0x0208, 0);

inline sony::Rows DdrFlushRows() { return {B(0xB200, 1), Pause(1), {'R', 0, 0}, Pause(30), B(0xB200, 0)}; }
inline sony::Rows LineRows(uint16_t line) {
  return {kHold, Sen(0x0214, line & 0xFF), Sen(0x0215, line >> 8), kRelease, kBulk};
}

}  // namespace vantrel::test::board2448
