// The writes of the colour 2688 x 1520 sensor of the 0x464A boards, read
// from its documentation, for the tests of each board's camera: 'S' a
// sensor register written alone through the board's I2C master (request
// 0x26), 'B' a board register written alone, 'D' one of a pair list and
// 'L' its end, 'R' the FIFO reset, 'I' a legacy step, 'P' a wait, 'U' rows
// the documentation leaves unknown (never sent).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor464arows {

// Rows by kind, their values cut to 16 bits: a board register alone, one of
// a pair list (request 0xDA), a sensor register, a wait, a legacy step;
// the end of a pair list.
constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row D(uint16_t reg, uint64_t value) { return {'D', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint64_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kList = {'L', 0, 0};
// The frame memory flushed: 0xB200 = 1, 1 ms, the FIFO reset ('R'), 30 ms,
// 0xB200 = 0, 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// The start-up's tables: the reset and its 5 ms, the second table and its
// 5 ms; after the window the 34 pairs and the 93 of registers 0x30BE to
// 0x37B0 (85 of them unknown here).
inline const Rows kFirstTables = {{'S', 0x3000, 1},    {'S', 0x3004, 4},    {'S', 0x3004, 0},    {'P', 0, 5},
                                  {'S', 0x300C, 0x42}, {'S', 0x300D, 0x2E}, {'S', 0x314C, 0xB0}, {'S', 0x314D, 0x00},
                                  {'S', 0x315A, 0x02}, {'S', 0x3168, 0x8F}, {'S', 0x316A, 0x7E}, {'S', 0x319E, 0x01},
                                  {'P', 0, 5}};
inline const Rows kLastTables = {
    {'S', 0x304C, 0x14}, {'S', 0x304E, 0x01}, {'S', 0x304F, 0x00}, {'S', 0x3056, 0x02}, {'S', 0x3057, 0x06},
    {'S', 0x3072, 0x14}, {'S', 0x3073, 0x00}, {'S', 0x3074, 0x3C}, {'S', 0x3075, 0x00}, {'S', 0x3076, 0x02},
    {'S', 0x3077, 0x06}, {'S', 0x31A0, 0x20}, {'S', 0x3302, 0x04}, {'S', 0x3303, 0x00}, {'S', 0x3019, 0x01},
    {'S', 0x3A01, 0x03}, {'S', 0x3A18, 0x8F}, {'S', 0x3A19, 0x00}, {'S', 0x3A1A, 0x4F}, {'S', 0x3A1B, 0x00},
    {'S', 0x3A1C, 0x47}, {'S', 0x3A1D, 0x00}, {'S', 0x3A1E, 0x37}, {'S', 0x3A1F, 0x01}, {'S', 0x3A20, 0x4F},
    {'S', 0x3A21, 0x00}, {'S', 0x3A22, 0x87}, {'S', 0x3A23, 0x00}, {'S', 0x3A24, 0x4F}, {'S', 0x3A25, 0x00},
    {'S', 0x3A26, 0x7F}, {'S', 0x3A27, 0x00}, {'S', 0x3A28, 0x3F}, {'S', 0x3A29, 0x00}, {'S', 0x30BE, 0x5E},
    {'S', 0x30BF, 0x06}, {'S', 0x319E, 0x01}, {'U', 0, 0},         {'S', 0x3796, 0x7F}, {'S', 0x3797, 0x07},
    {'S', 0x3798, 0xBF}, {'S', 0x3798, 0x07}, {'S', 0x37B0, 0x37}};

// The sensor's window w x h at column x (from the right edge), row y: x +
// 36, w + 24, h + 6 twice, y + 60, 0x30CE = 100 from h + 6 = 110 on, the
// end row f = min(h + 14 + y, 1604).
inline Rows SensorWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t cx = x + 36, cw = w + 24, ch = h + 6, cy = y + 60, f = h + 14 + y > 1604 ? 1604 : h + 14 + y;
  const auto s = [](uint16_t reg, uint32_t value) { return Row{'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; };
  return {s(0x3018, 4),       s(0x302C, cx & 0xFF),           s(0x302D, cx >> 8), s(0x302E, cw & 0xFF),
          s(0x302F, cw >> 8), s(0x3056, ch & 0xFF),           s(0x3057, ch >> 8), s(0x3074, cy & 0xFF),
          s(0x3075, cy >> 8), s(0x3076, ch & 0xFF),           s(0x3077, ch >> 8), s(0x30C6, 0),
          s(0x30C7, 0),       s(0x30CE, ch >= 110 ? 100 : 0), s(0x30CF, 0),       s(0x30D8, f & 0xFF),
          s(0x30D9, f >> 8)};
}

// The shutter lines SHS (20 bits) between the hold and its release.
inline Rows Shutter(uint32_t shs) {
  return {{'S', 0x3001, 1},
          {'S', 0x3058, static_cast<uint16_t>(shs & 0xFF)},
          {'S', 0x3059, static_cast<uint16_t>((shs >> 8) & 0xFF)},
          {'S', 0x305A, static_cast<uint16_t>((shs >> 16) & 0x0F)},
          {'S', 0x3001, 0}};
}

// trunc(log10(g / 100) x 66.67), 0.3 dB steps, in the hold: its low byte
// and bits 8 to 10.
inline Rows Gain(uint32_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x30E8, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x30E9, static_cast<uint16_t>((code >> 8) & 7)},
          {'S', 0x3001, 0}};
}

// The sensor and the board into (1) or out of (0) trigger mode: standby,
// the board's gate 0 or 0xFFFF, operating, 0xEC00.
inline Rows Triggered(uint16_t gate, bool on) {
  return {{'S', 0x3000, 1},
          {'B', gate, static_cast<uint16_t>(on ? 0 : 0xFFFF)},
          {'S', 0x3000, 0},
          {'B', 0xEC00, static_cast<uint16_t>(on ? 1 : 0)}};
}

// The start-up in video mode at 8 bits: the board's start-up clear and
// its gate shut, 8 bits, the first tables, the sample width to the sensor,
// the full window (`window`: the sensor's and the board's rows), the last
// tables, the sensor operating, 10 ms, the gate free, the ISP (on, gamma,
// Bayer 4, demosaic 4), 0xEE00 = 1.
inline Rows StartUpRows(uint16_t clear, uint16_t gate, const Rows& window) {
  return Join<Row>(
      {{B(clear, 0), B(gate, 0), B(0x0200, 0)},
       kFirstTables,
       {S(0x3050, 0), S(0x319D, 0)},
       window,
       kLastTables,
       {S(0x3000, 0), P(10), B(gate, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});
}

// A camera whose transcript holds these boards' rows.
inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyListsAndPairs};
}

}  // namespace vantrel::test::cases::sensor464arows
