// Rows of the transcripts of the group 4 cameras on the board of chip
// 0x1291, as data their tables build on without the camera's headers: a
// sensor register through the bridge, a board register, the end of a bulk
// list, a value's two words, the frame memory's flush and its layout.
#pragma once

#include <cstdint>

#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::board1291rows {

using test::Br;

constexpr Row Brd(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr Row kBulk = {'K', 0, 0};
constexpr Row Pause(uint16_t ms) { return {'P', 0, ms}; }

// A value's high and low words in two board registers.
inline Rows Words(uint16_t hi, uint16_t lo, uint32_t v) {
  return {Brd(hi, static_cast<uint16_t>(v >> 16)), Brd(lo, static_cast<uint16_t>(v & 0xFFFF))};
}

// The frame memory flushed: the flush strobe around a FIFO reset.
inline const Rows kFlush = {Brd(0xB200, 1), Pause(1), {'R', 0, 0}, Pause(30), Brd(0xB200, 0), Pause(1)};

// The frame memory for a w x h window: F = w x h bytes (twice at high bit
// depth) + 4096 a slot, N = 512,000,000 / F - 1 slots, N x F bytes; then
// the packets: (P + 64) / 1024 of 1024 pixels and the 16-byte words left
// ((P + 32) / 512 and 8-byte words at high bit depth).
inline Rows Memory(uint32_t w, uint32_t h, bool high = false) {
  const uint32_t p = w * h, f = p * (high ? 2 : 1) + 4096;
  const auto n = static_cast<uint16_t>(512000000u / f - 1);
  const uint32_t all = n * f;
  const uint32_t q = high ? (p + 32) / 512 : (p + 64) / 1024;
  const uint32_t r = high ? (p + 32) % 512 / 8 : (p + 64) % 1024 / 16;
  return {Brd(0xB600, n),
          Brd(0xB800, static_cast<uint16_t>(f & 0xFFF8)),
          Brd(0xBA00, static_cast<uint16_t>(f >> 16)),
          Brd(0xBC00, static_cast<uint16_t>(all & 0xFFFF)),
          Brd(0xBE00, static_cast<uint16_t>(all >> 16)),
          kBulk,
          Brd(0x5A00, static_cast<uint16_t>(r)),
          Brd(0x5C00, static_cast<uint16_t>(q & 0xFFFF)),
          Brd(0x5E00, static_cast<uint16_t>(q >> 16)),
          kBulk};
}

}  // namespace vantrel::test::cases::board1291rows
