// The transcript rows of the frame memory's slots on the later ISP boards,
// read from their documentation: one pair list of the slots (N frames of F =
// w x times x h x bytes + 4096 bytes: 0x1FB6 = N, 0x1FB8 = F & 0xFFF8,
// 0x1FBA = F >> 16, the N x F bytes in 0x1FBC/0x1FBE), then the frame's
// packets Q = w x times x h / (8 for two-byte samples, else 16) + 4: (Q mod
// 64) << 8 in 0x1F5A and Q / 64 in 0x1F5C/0x1F5E. Board rows alone or in a
// pair list ('B', 'L' at a list's end).
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::frameslotrows {

// A w x h window, `times` bytes a pixel (3 in RGB888), `bytes` a sample.
inline Rows Memory(uint32_t w, uint32_t h, uint32_t bytes = 1, uint32_t times = 1) {
  auto b = [](uint16_t reg, uint64_t value) { return Row{'B', reg, static_cast<uint16_t>(value)}; };
  const uint64_t f = uint64_t{w} * times * h * bytes + 4096, n = 512000000 / f - 1, all = n * f;
  const uint64_t q = uint64_t{w} * times * h / (bytes == 2 ? 8 : 16) + 4;
  return {b(0x1FB6, n),           b(0x1FB8, f & 0xFFF8), b(0x1FBA, f >> 16),       b(0x1FBC, all & 0xFFFF),
          b(0x1FBE, all >> 16),   {'L', 0, 0},           b(0x1F5A, (q % 64) << 8), b(0x1F5C, q / 64 & 0xFFFF),
          b(0x1F5E, q / 64 >> 16)};
}

}  // namespace vantrel::test::cases::frameslotrows
