// Rows that the transcripts of the group's smaller cameras share: a sensor
// register 0xPPAA behind the board's bridge is board register 0x10PP written
// with (0xAA << 8) | byte; a sensor register behind the board's I2C master
// is an 'S' row; the stream gate is board 0x0A00, closed before each new
// count; the trigger-mode switch is the gate, 20 ms, the FIFO reset, 30 ms.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases::pages {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr Row Pg(uint16_t reg, uint32_t byte) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (byte & 0xFF)));
}
inline Rows Pages(std::initializer_list<std::pair<uint16_t, uint32_t>> rows) {
  Rows out;
  for (const auto& [reg, byte] : rows) out.push_back(Pg(reg, byte));
  return out;
}
inline Rows I2c(std::initializer_list<std::pair<uint16_t, uint32_t>> rows) {
  Rows out;
  for (const auto& [reg, value] : rows) out.push_back({'S', reg, static_cast<uint16_t>(value)});
  return out;
}
inline Rows Gate(uint16_t n) { return {B(0x0A00, 0), B(0x0A00, n)}; }
inline Rows Switch(uint16_t output) { return Join<Row>({Gate(output), {P(20), kFifo, P(30)}}); }

}  // namespace vantrel::test::cases::pages
