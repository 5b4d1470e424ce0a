// Transcript rows of the cooled 1920 x 1200 cameras of chip 0x2110 on the
// I/O-line board with frame memory, whose sensor is written through the
// board's I2C master: sensor registers ('S') as single I2C writes or as
// records of target 0x0160 in a bulk list, board registers ('B') as single
// writes or board records, each request closed by 'K'. Table data for the
// model runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor2110io {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The frame memory flushed: its hold raised, the FIFO reset, the hold let go.
inline const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The exposure's list of 22 records: the half line H, the frame V, 0 and 4,
// VTS = V + 4, the exposure E = lines / 2 in 20 bits, the stream on; the
// frame F in 27 MHz board clocks (48 bits), four lines A, the exposure's
// clocks, F less the exposure (48 bits).
inline Rows Exposure(uint32_t h, uint32_t v, uint32_t e, uint64_t f, uint32_t a, uint64_t clocks, uint64_t idle) {
  return {S(0x320C, h >> 8),
          S(0x320D, h & 0xFF),
          S(0x322E, v >> 8),
          S(0x322F, v & 0xFF),
          S(0x3230, 0),
          S(0x3231, 4),
          S(0x320E, (v + 4) >> 8),
          S(0x320F, (v + 4) & 0xFF),
          S(0x3E00, e >> 12),
          S(0x3E01, (e >> 4) & 0xFF),
          S(0x3E02, (e & 0xF) << 4),
          S(0x0100, 1),
          B(0x0700, static_cast<uint32_t>(f >> 32)),
          B(0x0500, static_cast<uint32_t>(f >> 16)),
          B(0x0600, static_cast<uint32_t>(f)),
          B(0xEC30, a >> 16),
          B(0xEC31, a),
          B(0xEC06, static_cast<uint32_t>(clocks >> 16)),
          B(0xEC10, static_cast<uint32_t>(clocks)),
          B(0xEC24, static_cast<uint32_t>(idle >> 32)),
          B(0xEC0C, static_cast<uint32_t>(idle >> 16)),
          B(0xEC25, static_cast<uint32_t>(idle)),
          K()};
}

// The frame memory in one list: the slots, one frame's bytes, all slots'
// bytes, then the packets q in units of 64.
inline Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint32_t q) {
  return {B(0xB600, slots),          B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16),
          B(0xBC00, total & 0xFFFF), B(0xBE00, total >> 16),    B(0x5A00, (q % 64) << 8),
          B(0x5C00, q / 64),         B(0x5E00, q / 64 >> 16),   K()};
}

// A mode list as far as it is known: the reset, standby, the stream on at
// its end (the low gain's 5 ms after the reset is the board's own wait
// within the list, the vendor's rows between are not sent).
inline const Rows kModeList = {S(0x0103, 1), S(0x0100, 0), S(0x0100, 1), K()};

// The gain: the two fixed writes, the band's five analogue settings, then
// the coarse and fine codes.
constexpr uint16_t kBandLow[5] = {0x33, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandMiddle[5] = {0x43, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandHigh[5] = {0x55, 0x00, 0x02, 0x1D, 0xA0};
inline Rows Gain(const uint16_t (&band)[5], uint16_t coarse, uint16_t fine) {
  return {S(0x363E, 2),       S(0x3301, 0x20),    S(0x3633, band[0]), S(0x3622, band[1]), S(0x362C, band[2]),
          S(0x3638, band[3]), S(0x3630, band[4]), S(0x3E08, coarse),  S(0x3E09, fine)};
}

}  // namespace vantrel::test::cases::sensor2110io
