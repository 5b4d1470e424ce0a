// Transcript rows of the cameras on the colour 4000 x 3000 sensor whose
// registers go through the board's bridge: board 0x1000 | (register >> 8) =
// (register & 0xFF) << 8 | data. Table data for the model runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor1200 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r = d through the bridge.
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 | r >> 8, (r & 0xFF) << 8 | d); }

// SHS low and high byte on the sensor, VMAX high and low word on the board.
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x0B, shs & 0xFF), S(0x0C, shs >> 8 & 0xFF), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// Gain code 2048 - 204800 / g: low byte, high byte.
inline Rows Gain(uint16_t code) { return {S(0x09, code & 0xFF), S(0x0A, code >> 8)}; }

// The set-up's known rows (the others are not sent), then 5 ms.
inline const Rows kSetUp = {S(0x4D, 0x10), S(0x54, 0x04), S(0x57, 0x24), S(0x700, 0x19), S(0x701, 0x19), P(5)};
// The clear table: eight pairs, 0 to 0x80-0x87, 0x95-0x9C and 0xB7-0xCC,
// 0xCE = 0x0E, 5 ms.
inline Rows ClearTable() {
  Rows rows = {S(0x06, 0),    S(0x07, 0),    S(0x1A, 0),    S(0x26, 0x74),
               S(0x27, 0x74), S(0x28, 0x74), S(0x7E, 0x20), S(0x7F, 0x01)};
  const uint16_t ranges[][2] = {{0x80, 0x87}, {0x95, 0x9C}, {0xB7, 0xCC}};
  for (const auto& r : ranges)
    for (uint16_t reg = r[0]; reg <= r[1]; ++reg) rows.push_back(S(reg, 0));
  rows.push_back(S(0xCE, 0x0E));
  rows.push_back(P(5));
  return rows;
}

}  // namespace vantrel::test::cases::sensor1200
