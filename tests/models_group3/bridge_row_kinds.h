// Rows of the transcripts of the group 3 cameras whose sensor sits behind
// the board's bridge, as data: a sensor register, a board register, the end
// of a bulk list and the frame memory's flush.
#pragma once

#include "support/sony_transcripts.h"

// In a namespace of their own: other group 3 files name their rows alike.
namespace vantrel::test::bridge3 {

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

// A value's high and low words in two board registers.
inline sony::Rows Words(uint16_t hi, uint16_t lo, uint32_t v) {
  return {Brd(hi, static_cast<uint16_t>(v >> 16)), Brd(lo, static_cast<uint16_t>(v & 0xFFFF))};
}

}  // namespace vantrel::test::bridge3
