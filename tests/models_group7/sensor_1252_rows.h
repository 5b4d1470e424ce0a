// Transcript rows of the cameras on the colour sensor of chip 0x1252 (5200
// x 3888 read in full, 2 x 2 and 3 x 3 binned) whose registers go through
// the board's bridge: board 0x1000 | (register >> 8) = (register & 0xFF) <<
// 8 | data. Lines count 72 clocks a microsecond, the frame 3968 lines (3984
// in the 3 x 3 mode) unless the exposure is longer. Table data for the model
// runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor1252 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r = d through the bridge.
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 | r >> 8, (r & 0xFF) << 8 | d); }

// The exposure: SHS low and high byte on the sensor, VMAX high and low word
// on the board.
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x000B, shs & 0xFF), S(0x000C, shs >> 8), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit gain code: low byte, top three bits.
inline Rows Gain(uint16_t code) { return {S(0x0009, code & 0xFF), S(0x000A, code >> 8 & 0x07)}; }

// The set-up: ten pairs, 48 registers cleared, 5 ms; then ten pairs more.
inline Rows SetUp() {
  Rows rows = {S(0x0026, 0x53), S(0x0027, 0x53), S(0x0028, 0x53), S(0x002B, 0x21), S(0x03A1, 0x01),
               S(0x0523, 0x00), S(0x053A, 0x44), S(0x0650, 0x00), S(0x065E, 0x1F), S(0x071B, 0x00)};
  const uint16_t ranges[][2] = {{0x006F, 0x0072}, {0x0080, 0x0087}, {0x0095, 0x009C}, {0x00BC, 0x00CC},
                                {0x00D0, 0x00D2}, {0x0102, 0x0108}, {0x010A, 0x010A}};
  for (const auto& r : ranges)
    for (uint16_t reg = r[0]; reg <= r[1]; ++reg) rows.push_back(S(reg, 0x00));
  rows.push_back(P(5));
  const Rows second = {S(0x001A, 0x00), S(0x0045, 0x00), S(0x0053, 0x1E), S(0x0057, 0x3F), S(0x007E, 0x00),
                       S(0x007F, 0x00), S(0x0477, 0x00), S(0x0478, 0x00), S(0x0537, 0x11), S(0x0008, 0x00)};
  rows.insert(rows.end(), second.begin(), second.end());
  return rows;
}

// The release: standby code 2, 3 ms, running, 10 ms, 0x0001 = 0x11.
inline const Rows kRelease = {S(0x0000, 0x02), P(3), S(0x0000, 0x00), P(10), S(0x0001, 0x11)};

// The still switch's way in: standby, 10 ms, the gate closed, 3 ms.
inline const Rows kStillStop = {S(0x0000, 0x03), P(10), B(0x0A00, 0), P(3)};

// The mode table: the readout mode, the sensor's five pairs, the board's
// window (units, height, x, y), the speed's line and the exposure again.
inline Rows ModeTable(uint16_t mode, uint16_t units, uint16_t height, uint16_t x, uint16_t y, uint16_t line,
                      const Rows& exposure) {
  static const uint8_t kPairs[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x09, 0x11, 0x50, 0x00}, {0x33, 0x1A, 0x19, 0x10, 0x00}};
  const uint8_t* p = kPairs[mode];
  return Join<Row>({{B(0x2000, mode), S(0x0003, p[0]), S(0x0004, p[1]), S(0x0005, p[2]), S(0x0006, p[3]),
                     S(0x0007, p[4]), B(0xA200, units), B(0xA400, height), B(0xA600, x), B(0xA800, y), B(0x8000, line)},
                    exposure});
}

// The board's window alone: units, height, x, y.
inline Rows Window(uint16_t units, uint16_t height, uint16_t x, uint16_t y) {
  return {B(0xA200, units), B(0xA400, height), B(0xA600, x), B(0xA800, y)};
}

// The line a speed level writes, on a camera of its own.
inline Camera Line(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return SpeedWrites(product, res, format, level, {B(0x8000, line)});
}

}  // namespace vantrel::test::cases::sensor1252
