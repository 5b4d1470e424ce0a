// Transcript rows of the 1600 x 1100 cameras of chip 0x432A on the I/O-line
// board in its two later revisions: the earlier sends (register, value)
// pairs (request 0xDA, each list closed by 'L') and waits on the host, the
// later sends records to the board (request 0x22, closed by 'K') with the
// waits inside them. Every sensor register is a bridged board register
// (0x1000 + page, register << 8 | data). Table data for the model runner.
#pragma once

#include <cstdint>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor432a {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
// Sensor register 0xPPAA = d through the bridge.
constexpr Row S(uint16_t reg, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d));
}

// A list's end: 'L' for the pairs of the earlier revision, 'K' for the
// records of the later.
constexpr Row End(bool records) { return records ? K() : L(); }

// The frame memory flushed: held, FIFO reset, released.
inline const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The frame memory of frames of `bytes` (B): N = 512,000,000 / B - 1 slots,
// one slot's bytes (bits 0-2 cleared), all slots' bytes, as one list.
inline Rows Memory(uint32_t bytes, bool records) {
  const uint32_t n = 512000000u / bytes - 1, all = n * bytes;
  return {B(0xB600, n),           B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16), B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),   End(records)};
}

// The sensor window (x, y, the sensor's width and height) and the board's
// crop of w x h (0x0800 in units of 4, plus `cropExtra`), its fixed
// 0x0A00 = `left` (1 on these boards) and 0x0B00 = `last`, as one list.
inline Rows Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint16_t w, uint16_t h, uint16_t cropExtra,
                   uint16_t last, bool records, uint16_t left = 1) {
  return {S(0x0304, 0x03),
          S(0x0320, x & 0xFF),
          S(0x0321, x >> 8 & 0x1F),
          S(0x0322, y & 0xFF),
          S(0x0323, y >> 8 & 0x0F),
          S(0x0324, sw & 0xFF),
          S(0x0325, sw >> 8 & 0x1F),
          S(0x0326, sh & 0xFF),
          S(0x0327, sh >> 8 & 0x0F),
          B(0x0800, w / 4 + cropExtra),
          B(0x0900, h),
          B(0x0A00, left),
          B(0x0B00, last),
          End(records)};
}

// The shutter S and frame length V (three bytes each, held by 0x0234),
// then the board's exposure E, the 5 us fixed part (250 ticks), the wait G,
// the loop period T and the shutter again.
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t g, uint32_t t) {
  return {S(0x0234, 1),
          S(0x0440, s & 0xFF),
          S(0x0441, s >> 8 & 0xFF),
          S(0x0442, s >> 16 & 0xFF),
          S(0x02D4, v & 0xFF),
          S(0x02D5, v >> 8 & 0xFF),
          S(0x02D6, v >> 16 & 0xFF),
          S(0x0234, 0),
          B(0xEC05, e >> 16),
          B(0xEC06, e & 0xFFFF),
          B(0xEC26, 250),
          B(0xEC24, g >> 16),
          B(0xEC25, g & 0xFFFF),
          B(0xEC35, t >> 16),
          B(0xEC36, t & 0xFFFF),
          B(0xEC30, s >> 16),
          B(0xEC31, s & 0xFFFF)};
}
// The I/O times A and B in ticks after an exposure: three lists on the
// earlier revision, one record list with the exposure's on the later.
inline Rows ExposureWithTimes(const Rows& exposure, uint32_t a, uint32_t b, bool records) {
  Rows rows = exposure;
  if (!records) rows.push_back(L());
  rows.insert(rows.end(), {B(0xEC1C, a >> 16), B(0xEC1D, a & 0xFFFF)});
  if (!records) rows.push_back(L());
  rows.insert(rows.end(), {B(0xEC20, b >> 16), B(0xEC21, b & 0xFFFF), End(records)});
  return rows;
}
// The gain code in 0.1 dB, held.
inline Rows Gain(uint16_t code, bool records) {
  return {S(0x0234, 1), S(0x0714, code & 0xFF), S(0x0715, code >> 8 & 1), S(0x0234, 0), End(records)};
}
// The line length, held.
inline Rows Line(uint32_t line, bool records) {
  return {S(0x0234, 1), S(0x02D8, line & 0xFF), S(0x02D9, line >> 8 & 0xFF), S(0x0234, 0), End(records)};
}
// The sensor in (1) or out of (0) trigger operation, `code` its video
// readout (0 where the sensor's trigger readout is not written).
inline Rows SensorTrigger(uint8_t on, uint8_t code, bool records) {
  Rows rows = {S(0x0200, 1), S(0x020C, 1), S(0x0234, 1), S(0x0600, on)};
  if (code) rows.push_back(S(0x0430, static_cast<uint8_t>(code + 2 * on)));
  rows.insert(rows.end(), {S(0x0234, 0), S(0x0200, 0), B(0xEC00, on)});
  if (records) rows.push_back(P(10));
  rows.push_back(End(records));
  if (!records) rows.push_back(P(10));
  rows.push_back(S(0x020C, 0));
  return rows;
}
// The software pulse.
inline Rows Pulse(bool records) { return {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), End(records)}; }

}  // namespace vantrel::test::cases::sensor432a
