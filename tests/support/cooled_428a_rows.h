// Transcript rows of the cooled 3200 x 2200 cameras of chip 0x428A (binned
// 2 x 2 to 1600 x 1100) on the 74.25 MHz I/O-line board with frame memory:
// every sensor row a board write through the bridge (board 0x1000 | R >> 8
// = (R & 0xFF) << 8 | v), bulk lists closed by 'K'. Table data for the
// model runner.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::cooled428a {

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kPairs = {'L', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// Its rows alone, for the last rows of a call (whose pauses are not counted).
inline const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// The frame memory: slot bytes B, N = 512,000,000 / B - 1 slots, the memory
// N x B; then q = w x h / 16 + 4 (/ 8 at 12 bits): (q mod 64) << 8, q / 64
// and its high word.
inline Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint32_t q) {
  return {B(0xB600, n),
          B(0xB800, b & 0xFFF8),
          B(0xBA00, b >> 16),
          B(0xBC00, total),
          B(0xBE00, total >> 16),
          kBulk,
          B(0x5A00, (q % 64) << 8),
          B(0x5C00, (q / 64) & 0xFFFF),
          B(0x5E00, (q / 64) >> 16)};
}
// 3200 x 2200 at 8 bits: B = 7,044,096, N = 71, N x B = 500,130,816 =
// 0x1DCF6400; q = 440,004.
inline const Rows kFullMemory = FrameMemory(71, 7044096, 0x1DCF6400, 440004);
// At 12 bits: B = 14,084,096, N = 35, N x B = 492,943,360 = 0x1D61B800; q =
// 880,004.
inline const Rows kWideMemory = FrameMemory(35, 14084096, 0x1D61B800, 880004);
// 1600 x 1100 at 8 bits: B = 1,764,096, N = 289, N x B = 509,823,744 =
// 0x1E634B00; q = 110,004.
inline const Rows kBinnedMemory = FrameMemory(289, 1764096, 0x1E634B00, 110004);

// Resolution 0: the sensor crops (mode 3; w + 16, h + 8), the board w / 4,
// h, 2 and `top`; then the memory and a flush.
inline Rows SensorWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory, uint16_t top) {
  return Join<Row>({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                     Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                     Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0x0800, w / 4), B(0x0900, h),
                     B(0x0A00, 2), B(0x0B00, top), kBulk},
                    memory,
                    kFlush});
}
// Other resolutions: the sensor's crop off, the board crops from x / 4 + 1,
// y + `top`.
inline Rows BoardWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory, uint16_t top) {
  return Join<Row>({{Br(0x0304, 0x00), Br(0x0305, 0x00), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 1),
                     B(0x0B00, y + top), kBulk},
                    memory,
                    kFlush});
}

// One exposure list of 17 of the boards whose sensor holds the frame:
// shutter S and frame length V in the hold, the exposure ticks E (48 bits),
// 250, the readout ticks C (48 bits), the frame period ticks H.
inline Rows SeriesExposure(uint32_t s, uint32_t v, uint64_t e, uint64_t c, uint32_t h) {
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0xEC05, e >> 32),
          B(0xEC06, e >> 16),
          B(0xEC10, e),
          B(0xEC26, 250),
          B(0xEC24, c >> 32),
          B(0xEC0C, c >> 16),
          B(0xEC25, c),
          B(0xEC35, h >> 16),
          B(0xEC36, h),
          kBulk};
}

// The mode table of the index: the readout in the hold and the board's
// mode.
inline Rows ModeTable(bool binned) {
  return binned ? Rows{Br(0x0234, 1), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0), B(0x0400, 1),
                       kBulk}
                : Rows{Br(0x0234, 1), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0), B(0x0400, 0),
                       kBulk};
}

// The line length in the sensor's two bytes, in the hold.
inline Rows Line(uint32_t line) {
  return {Br(0x0234, 1), Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), Br(0x0234, 0), kBulk};
}

// The sensor's readout to video (0) or trigger (1): one list of 8 with the
// board's 10 ms, the release alone, the board armed or not.
inline Rows SensorTrigger(uint8_t m) {
  return {Br(0x0200, 1), Br(0x020C, 1), Br(0x0234, 1), Br(0x0600, m), Br(0x0430, 0x39 + 2 * m),
          Br(0x0234, 0), Br(0x0200, 0), P(10),         kBulk,         Br(0x020C, 0),
          B(0xEC00, m)};
}
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

// The gain code (0.1 dB) in the hold.
inline Rows Gain(uint16_t code) {
  return {Br(0x0234, 1), Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), Br(0x0234, 0), kBulk};
}

}  // namespace vantrel::test::cases::cooled428a
