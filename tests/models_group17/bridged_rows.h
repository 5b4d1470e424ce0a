// Transcript rows of the group's boards whose Sony sensor sits behind the
// board's bridge (sensor register 0xPPAA = v is board register 0x10PP =
// AA << 8 | v): 'B' a board register written singly or in a list, 'L' the
// end of a pair list, 'K' the end of a bulk list, 'R' the FIFO reset, 'I' a
// step of the legacy initialisation, 'P' a pause; and the writes of the
// 74.25 MHz sensors of the pair-request I/O-line board (window, packets,
// line length, exposure, trigger switch) as their documentation gives them.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::bridgedio {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), (reg & 0xFF) << 8 | (value & 0xFF));
}
constexpr Row kList = {'L', 0, 0}, kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};

// The frame memory flushed: its strobe up, 1 ms, the FIFO reset, 30 ms,
// the strobe down, 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// The board's colour processing: on, gamma, Bayer code 4, demosaic 2.
inline const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)};
// The sensor's full readout: the board's mode 0, the sensor's readout 3
// and no binning.
inline const Rows kFull = {B(0x2000, 0), S(0x0500, 0x03), S(0x020D, 0x00)};

// The rows a check's end compares: the transcript's last writes, without
// the pauses between them.
inline Rows Ends(const Rows& r) {
  Rows out;
  for (const Row& row : r) {
    if (row.kind != 'P') out.push_back(row);
  }
  return out;
}

// The packets of a w x h frame at 8 bits: (w >> 3) & 63 in the high byte,
// w >> 9 in the low one; whole packets a row times h.
inline Rows Packets(uint16_t w, uint16_t h) {
  const uint16_t n = static_cast<uint16_t>((w >> 9) + (((w >> 3) & 0x3F) ? 1 : 0));
  return {B(0x5C00, ((w >> 3) & 0x3F) << 8 | ((w >> 9) & 0x7F)), B(0x5E00, h * n)};
}

// The full-resolution window w x h from (x, y), y counted from the bottom
// edge: the sensor's 16 columns and 8 rows larger, the board's crop in
// units of `unit` from 8 / unit, `top` rows down.
inline Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t unit = 4, uint16_t top = 14) {
  return {S(0x0510, x & 0xFF),        S(0x0511, (x >> 8) & 0x1F),
          S(0x0512, y & 0xFF),        S(0x0513, (y >> 8) & 0x0F),
          S(0x0514, (w + 16) & 0xFF), S(0x0515, ((w + 16) >> 8) & 0x1F),
          S(0x0516, (h + 8) & 0xFF),  S(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / unit),        B(0xA400, h),
          B(0xA600, 8 / unit),        B(0xA800, top)};
}

// The line length l inside the hold bracket, then the board's word `pace`
// beside it.
inline Rows Line(uint16_t l, uint16_t pace) {
  return {B(0x1002, 0x0801), B(0x1002, 0x1400 | (l & 0xFF)), B(0x1002, 0x1500 | (l >> 8)), B(0x1002, 0x0800),
          B(0xEC28, pace)};
}

// The exposure list: shutter and frame length inside the bracket, then the
// I/O times (ticks high and low, the 14 us offset as 700 ticks of 50 MHz,
// the readout period high and low).
inline Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t ticks, uint32_t period) {
  return {B(0x1002, 0x0801),
          S(0x028D, shs & 0xFF),
          S(0x028E, (shs >> 8) & 0xFF),
          S(0x028F, (shs >> 16) & 0x0F),
          S(0x0210, vmax & 0xFF),
          S(0x0211, (vmax >> 8) & 0xFF),
          S(0x0212, (vmax >> 16) & 0x0F),
          B(0x1002, 0x0800),
          B(0xEC05, ticks >> 16),
          B(0xEC06, ticks & 0xFFFF),
          B(0xEC26, 700),
          B(0xEC24, period >> 16),
          B(0xEC25, period & 0xFFFF),
          kList};
}

// The gain code inside the bracket, nine bits.
inline Rows Gain(uint16_t code, const Row& end) {
  return {B(0x1002, 0x0801), B(0x1004, 0x0400 | (code & 0xFF)), B(0x1004, 0x0500 | ((code >> 8) & 1)),
          B(0x1002, 0x0800), end};
}

// The sensor's trigger switch to m (0 free running, 1 triggered) as a table.
inline Rows SensorTrigger(uint16_t m) {
  return {S(0x020A, 1), S(0x0200, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0), P(5), S(0x020A, 0), B(0xEC00, m)};
}

}  // namespace vantrel::test::cases::bridgedio
