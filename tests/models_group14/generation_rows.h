// Rows of the two-generation CMOS boards of group 14 as their documentation
// writes them: 'S' a sensor register written directly (request 0x0B), 'F'
// an FPGA register (request 0x0D), a bridged sensor write as the FPGA
// register 0x1000 + page it goes to (Bridged()), 'K' the stream request
// (0x22: index in `reg`, value 1 runs, 0 stops), 'I' a frame-engine step
// (request 0x01), 'R' the FIFO reset, 'Q' a sensor register read, 'P' a wait.
#pragma once

#include <initializer_list>
#include <utility>

#include "support/model_cases.h"

namespace vantrel::test::cases::generation {

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K(uint16_t index, uint16_t value) { return {'K', index, value}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kFifo = {'R', 0, 0};
// Sensor register 0x30NN (0x31NN ... 0x34NN) through the bridge: FPGA
// register 0x1002 (0x1003 ... 0x1006) = NN << 8 | data.
constexpr Row B(uint16_t reg, uint32_t data) {
  return {'F', static_cast<uint16_t>(0x1002 + ((reg >> 8) - 0x30)), static_cast<uint16_t>(((reg & 0xFF) << 8) + data)};
}

// Sensor pairs as direct writes or through the bridge; a pair of register
// 0xFFFF is a wait.
inline Rows Pairs(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs, bool bridged) {
  Rows out;
  for (const auto& p : pairs)
    out.push_back(p.first == 0xFFFF ? P(p.second) : bridged ? B(p.first, p.second) : S(p.first, p.second));
  return out;
}

// The later boards' frame-memory flush.
inline const Rows kFlush = {F(0xB200, 1), P(1), kFifo, P(30), F(0xB200, 0), P(1)};
// The later boards' Trigger(0): the frame engine stopped around the closed
// gate and the flush.
inline Rows StopLater() { return Join<Row>({{I(0), P(10), F(0x0A00, 0)}, kFlush, {I(3), P(10)}}); }

// The exposure of shutter `s` and frame length `f`, between the hold's 1
// and 0 (0x3001): the shutter over 0x3020-0x3022, the frame length in FPGA
// 0x4000 (high) and 0x5000 (low).
inline Rows Exposure(uint32_t s, uint32_t f, bool bridged, uint16_t topMask = 1) {
  const auto sensor = [&](uint16_t reg, uint32_t v) { return bridged ? B(reg, v) : S(reg, v); };
  return {sensor(0x3001, 1),
          sensor(0x3020, s & 0xFF),
          sensor(0x3021, (s >> 8) & 0xFF),
          sensor(0x3022, (s >> 16) & topMask),
          F(0x4000, f >> 16),
          F(0x5000, f & 0xFFFF),
          sensor(0x3001, 0)};
}

}  // namespace vantrel::test::cases::generation
