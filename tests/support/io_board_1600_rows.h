// Transcript rows of the group's 1600 x 1100 colour cameras on the I/O-line
// board with frame memory, whose every sensor register is a bridged board
// register (0x1000 + page, register << 8 | data): bulk records to the
// board, each request closed by 'K'. Table data for the model runner.
#pragma once

#include <cstdint>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::board1600 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
// Sensor register 0xPPAA = d through the bridge.
constexpr Row S(uint16_t reg, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d));
}

// The frame memory flushed: held, FIFO reset, released.
inline const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The five frame-memory records of frames of `bytes` (B): N = 512,000,000 /
// B - 1 slots, one slot's bytes, all slots' bytes; then the packet words.
inline Rows Memory(uint32_t bytes, uint16_t tail, uint16_t packets) {
  const uint32_t n = 512000000u / bytes - 1, all = n * bytes;
  return {
      B(0xB600, n), B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16), B(0xBC00, all & 0xFFFF), B(0xBE00, all >> 16),
      K(),          B(0x5A00, tail),           B(0x5C00, packets)};
}

// The frame memory of frames of `bytes` with packets of 16 bytes
// q = `tail` / 256 + 64 x `packets`, the packets' high word last (0 here).
inline Rows FrameMemory(uint32_t bytes, uint16_t tail, uint16_t packets) {
  return Join<Row>({Memory(bytes, tail, packets), {B(0x5E00, 0)}});
}

// One exposure list of the boards that keep the frame themselves: shutter
// S in the sensor's three bytes in the hold, the frame V on the board,
// line x S, the clocks E in three words, the trigger frame line x (1100 +
// 76) in three words, the lines n' + 1 and the frame's rows 1176.
inline Rows FrameExposure(uint32_t line, uint32_t s, uint32_t v, uint64_t e, uint32_t lines) {
  const uint32_t held = line * s;
  const uint64_t frame = uint64_t{line} * 1176;
  return {S(0x0234, 1),
          S(0x0440, s & 0xFF),
          S(0x0441, s >> 8 & 0xFF),
          S(0x0442, s >> 16 & 0xFF),
          S(0x0234, 0),
          B(0x0500, v >> 16),
          B(0x0600, v & 0xFFFF),
          B(0xEC30, held >> 16),
          B(0xEC31, held & 0xFFFF),
          B(0xEC05, static_cast<uint32_t>(e >> 32)),
          B(0xEC06, static_cast<uint32_t>(e >> 16 & 0xFFFF)),
          B(0xEC10, static_cast<uint32_t>(e & 0xFFFF)),
          B(0xEC24, static_cast<uint32_t>(frame >> 32)),
          B(0xEC0C, static_cast<uint32_t>(frame >> 16 & 0xFFFF)),
          B(0xEC25, static_cast<uint32_t>(frame & 0xFFFF)),
          B(0xEC62, (lines + 1) >> 16),
          B(0xEC63, (lines + 1) & 0xFFFF),
          B(0xEC66, 1176),
          K()};
}

// The shutter SHS and frame length VMAX in three bytes each, held by
// 0x0234; then the board's timing: exposure E, the 5 us offset (250 ticks
// of 50 MHz), the trigger frame F, the loop period P, the shutter again.
inline Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t f, uint32_t p) {
  return {S(0x0234, 1),
          S(0x0440, shs & 0xFF),
          S(0x0441, shs >> 8 & 0xFF),
          S(0x0442, shs >> 16 & 0xFF),
          S(0x02D4, vmax & 0xFF),
          S(0x02D5, vmax >> 8 & 0xFF),
          S(0x02D6, vmax >> 16 & 0xFF),
          S(0x0234, 0),
          B(0xEC05, e >> 16),
          B(0xEC06, e & 0xFFFF),
          B(0xEC26, 250),
          B(0xEC0C, f >> 16),
          B(0xEC25, f & 0xFFFF),
          B(0xEC35, p >> 16),
          B(0xEC36, p & 0xFFFF),
          B(0xEC30, shs >> 16),
          B(0xEC31, shs & 0xFFFF),
          K()};
}
// The strobe delays written after each exposure: delay and width ticks.
inline Rows Strobes(uint32_t delay, uint32_t width) {
  return {B(0xEC1C, delay >> 16), B(0xEC1D, delay & 0xFFFF), B(0xEC20, width >> 16), B(0xEC21, width & 0xFFFF)};
}
// The gain code in 0.1 dB, held.
inline Rows Gain(uint16_t code) {
  return {S(0x0234, 1), S(0x0714, code & 0xFF), S(0x0715, code >> 8 & 1), S(0x0234, 0), K()};
}
// The line length, held.
inline Rows Line(uint32_t line) {
  return {S(0x0234, 1), S(0x02D8, line & 0xFF), S(0x02D9, line >> 8 & 0xFF), S(0x0234, 0), K()};
}

// The sensor's window at x, y with its size (`sw` x `sh`) and the board's
// crop of w x h at `left`, `top`.
inline Rows Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint16_t w, uint16_t h, uint16_t left,
                   uint16_t top) {
  return {S(0x0304, 0x03),
          S(0x0320, x & 0xFF),
          S(0x0321, x >> 8 & 0x1F),
          S(0x0322, y & 0xFF),
          S(0x0323, y >> 8 & 0x0F),
          S(0x0324, sw & 0xFF),
          S(0x0325, sw >> 8 & 0x1F),
          S(0x0326, sh & 0xFF),
          S(0x0327, sh >> 8 & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, left),
          B(0x0B00, top),
          K()};
}

// The sensor's switch into (1) or out of (0) trigger mode, 0x0430 at
// `code` + 2 in trigger mode; then the board's.
inline Rows SensorTrigger(uint16_t on, uint8_t code) {
  return {S(0x0200, 1),
          S(0x020C, 1),
          S(0x0234, 1),
          S(0x0600, static_cast<uint8_t>(on)),
          S(0x0430, static_cast<uint8_t>(code + 2 * on)),
          S(0x0234, 0),
          S(0x0200, 0),
          K(),
          P(10),
          S(0x020C, 0),
          B(0xEC00, on)};
}
// Sequencer entry `index`: exposure ticks E, and the gain code + 1.
inline Rows SequencerExposureRows(uint16_t index, uint32_t e) {
  return {B(0xEC52, index), B(0xEC44, e >> 16), B(0xEC46, e & 0xFFFF), K()};
}
inline Rows SequencerGainRows(uint16_t index, uint16_t code) { return {B(0xEC52, index), B(0xEC43, code + 1u), K()}; }
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

}  // namespace vantrel::test::cases::board1600
