// Rows of the transcripts of the cooled large-format cameras on the 4640 x
// 3506 sensor's boards, as data their tables build on without the cameras'
// headers: board writes ('B'), the FIFO reset ('R'), rows not compared
// ('U') and pauses ('P'). A 16-bit sensor register behind the bridge is two
// board writes, 0x1000 + its low byte and 0x1100 + its high byte, each with
// the value.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::cooled1200 {

constexpr Row kAny = {'U', 0, 0};
constexpr Row kFifo = {'R', 0, 0};
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
inline Rows S(uint16_t reg, uint32_t value) {
  const auto v = static_cast<uint16_t>(value);
  return {B(static_cast<uint16_t>(0x1000 + (reg & 0xFF)), v), B(static_cast<uint16_t>(0x1100 | reg >> 8), v)};
}
// Sensor rows one after another.
inline Rows Sensor(std::initializer_list<std::pair<uint16_t, uint32_t>> pairs) {
  Rows out;
  for (const auto& [reg, value] : pairs) {
    const Rows two = S(reg, value);
    out.insert(out.end(), two.begin(), two.end());
  }
  return out;
}

}  // namespace vantrel::test::cases::cooled1200
