// Transcript rows of the cameras on MTR3CMOS12290KMB's design, as their
// documentation gives them: every sensor row a board write through the
// bridge (board 0x1000 + chip = address << 8 | data), bulk lists ending in
// 'K'; the frame memory, the sensor's window, the exposure with the board's
// timing, and the precise rate the exposure cases start from.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::iodesign {

// Sensor register chip:address = `value` through the bridge.
constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0};
constexpr Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);
inline const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};
// Out of standby, the readout started, the board's timing on and the stream.
inline const Rows kRun = {Br(0x0200, 0), Br(0x0210, 0), B(0xEC32, 1), B(0xEE00, 1), kBulk};

// The frame memory of w x h frames (`bytes` a pixel): F = w x h x bytes +
// 4096 a slot, 512,000,000 / F - 1 slots; then the packets with k = 4 (3 at
// 16 bits): r = (w >> k) & 0x3F, q = w >> (k + 6), 0x5A00 = r << 8 | q,
// 0x5C00 = h x (q + 1 when r, else q).
inline Rows FrameMemory(uint32_t w, uint32_t h, uint32_t bytes = 1) {
  const uint32_t f = w * h * bytes + 4096, s = 512000000 / f - 1, total = s * f;
  const uint32_t k = bytes == 2 ? 3 : 4, r = (w >> k) & 0x3F, q = w >> (k + 6);
  return {B(0xB600, s),           B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),     B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16), kBulk,
          B(0x5A00, r << 8 | q),  B(0x5C00, h * (r ? q + 1 : q))};
}

// The line length HMAX, held.
inline Rows Line(uint32_t line) {
  return {kHold, Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), kRelease, kBulk};
}

// The sensor's window at (x, y) of W x H sensor pixels, then the board's
// size w / 4 and h.
inline Rows SensorCrop(uint32_t x, uint32_t y, uint32_t cw, uint32_t ch, uint32_t w, uint32_t h) {
  return {Br(0x0304, 0x03),
          Br(0x0320, x & 0xFF),
          Br(0x0321, (x >> 8) & 0x1F),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, cw & 0xFF),
          Br(0x0325, (cw >> 8) & 0x1F),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h)};
}

// One exposure: shutter S and frame V on the sensor, held; the board's
// exposure ticks X, offset ticks, readout ticks D, frame period P and
// shutter.
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t x, uint32_t offset, uint32_t d, uint32_t p) {
  return {kHold,
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          kRelease,
          B(0xEC05, x >> 16),
          B(0xEC06, x),
          B(0xEC26, offset),
          B(0xEC24, d >> 16),
          B(0xEC25, d),
          B(0xEC35, p >> 16),
          B(0xEC36, p),
          B(0xEC30, s >> 16),
          B(0xEC31, s),
          kBulk};
}

// Started at resolution `res`, then at the precise rate of 10 frames a
// second: the board's frame period 5,000,000 ticks.
inline std::vector<Step> AtPrecise100(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 100)}});
}
constexpr uint32_t kPeriod = 5000000;

}  // namespace vantrel::test::cases::iodesign
