// Rows of the transcripts of the group 3 cameras whose sensor sits behind
// the board's bridge: a sensor register, a board register, the end of a
// bulk list and the frame memory's flush.
#pragma once

#include "support/group2_camera.h"

namespace vantrel::test {

// Sensor register (page << 8 | a) = d as the board's bridge takes it.
constexpr sony::Row Sen(uint16_t reg, uint8_t d) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d)};
}
constexpr sony::Row Brd(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr sony::Row kBulk = {'K', 0, 0};

// The frame memory flushed: the flush strobe around a FIFO reset.
// clang-format off
inline const sony::Rows kFlush = {Brd(0xB200, 1), {'P', 0, 1},    {'R', 0, 0},
                                  {'P', 0, 30},   Brd(0xB200, 0), {'P', 0, 1}};
// clang-format on

// The board's writes alone, single and from bulk lists, in order.
inline std::vector<StampedRow> BoardRows(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B') out.push_back(r);
  return out;
}

// A value's high and low words in two board registers.
inline sony::Rows Words(uint16_t hi, uint16_t lo, uint32_t v) {
  return {Brd(hi, static_cast<uint16_t>(v >> 16)), Brd(lo, static_cast<uint16_t>(v & 0xFFFF))};
}

// The line length last written to the sensor's held pair 0x02D8/0x02D9
// through the bridge, 0 for none.
inline uint16_t HeldLineLength(const std::vector<StampedRow>& rows) {
  uint16_t line = 0;
  for (const StampedRow& r : rows) {
    if (r.row.kind != 'B' || r.row.reg != 0x1002) continue;
    if (r.row.value >> 8 == 0xD8) line = static_cast<uint16_t>((line & 0xFF00) | (r.row.value & 0xFF));
    if (r.row.value >> 8 == 0xD9) line = static_cast<uint16_t>((line & 0xFF) | (r.row.value & 0xFF) << 8);
  }
  return line;
}

}  // namespace vantrel::test
