// Transcript rows of the 4096 x 3000 cameras of chip 0x541A on the later
// board, as their documentation gives them: the exposure's list carries the
// strobe's delay and width pairs after the board's timing, and from board
// version 0x300 on the colour camera's frame memory counts its packets in
// units of the whole frame.
#pragma once

#include "support/io_design_rows.h"

namespace vantrel::test::cases::iodesign {

// One exposure (as Exposure()) followed in the same list by the strobe's
// delay D0 and width D1 in I/O ticks, high word first.
inline Rows StrobedExposure(uint32_t s, uint32_t v, uint32_t x, uint32_t offset, uint32_t d, uint32_t p, uint32_t d0,
                            uint32_t d1) {
  Rows rows = Exposure(s, v, x, offset, d, p);
  rows.pop_back();
  for (const Row& r : {B(0xEC1C, d0 >> 16), B(0xEC1D, d0), B(0xEC20, d1 >> 16), B(0xEC21, d1), kBulk})
    rows.push_back(r);
  return rows;
}

// The frame memory of w x h frames (`bytes` a pixel) where the packets
// count the frame: the five records as FrameMemory() gives them, then with
// n = w x h x bytes / 16 + 4: 0x5A00 = (n mod 64) << 8, 0x5C00 and 0x5E00
// the low and high words of n / 64.
inline Rows UnitFrameMemory(uint32_t w, uint32_t h, uint32_t bytes = 1) {
  Rows rows = FrameMemory(w, h, bytes);
  rows.resize(rows.size() - 2);
  const uint32_t n = w * h * bytes / 16 + 4;
  for (const Row& r : {B(0x5A00, (n % 64) << 8), B(0x5C00, n / 64), B(0x5E00, (n / 64) >> 16)}) rows.push_back(r);
  return rows;
}

}  // namespace vantrel::test::cases::iodesign
