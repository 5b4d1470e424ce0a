// Transcript rows of the 5440 x 3648 sensor of chip 0x183A on the boards
// with an I/O block: sensor rows through the board's bridge (board 0x1000 +
// page = address << 8 | data), the frame memory's flush, the readout of a
// mode, one exposure's records and the I/O block's gate. A bulk list's own
// waits are the board's and not seen.
#pragma once

#include <cstdint>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor5440rows {

// Sensor register page:address = `value` through the bridge.
constexpr Row Br(uint8_t page, uint8_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 + page), static_cast<uint16_t>(reg << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
constexpr Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down, 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// The trigger's free run: the flush, the output running, the gate off.
inline const Rows kRunFree = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
// The gate on: the output held, the flush, the gate.
inline const Rows kGateOn = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

inline std::vector<Step> StartedAt(int64_t res, int64_t format = NX_PIXELFORMAT_RAW8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
inline std::vector<Step> AtPrecise(int64_t res, int64_t rate) {
  return Join<Step>({StartedAt(res), {Option(NX_OPTION_PRECISE_FRAMERATE, rate)}});
}

// The start-up's first list of 48 records: the board's mode 3 and output
// held, the sensor's set-up and output on, the depth flag, the levels, then
// the sensor restarted (5 ms and 25 ms on the board) and run.
// clang-format off
inline Rows StartList(bool high) {
  return {
    B(0x0400, 3), B(0x0100, 0),
    Br(0, 0x58, 0x37), Br(0, 0x5A, 0x2B), Br(3, 0x12, 0x11), Br(3, 0x55, 0x00), Br(3, 0x81, 0x00),
    Br(5, 0x2E, 0x02), Br(5, 0x30, 0x0B), Br(5, 0x31, 0x0B), Br(5, 0x32, 0x0B), Br(5, 0x33, 0x0B),
    Br(5, 0x34, 0x0B), Br(5, 0x35, 0x0B), Br(5, 0x3F, 0x1D), Br(5, 0x41, 0x1D), Br(5, 0x45, 0x00),
    Br(5, 0x49, 0x02), Br(5, 0x4B, 0x00), Br(5, 0x55, 0x02), Br(5, 0x63, 0x05), Br(5, 0xA4, 0x00),
    Br(5, 0xA5, 0x07), Br(5, 0xAA, 0x00), Br(5, 0xD1, 0x16), Br(5, 0xD2, 0x15), Br(5, 0xD3, 0x14),
    Br(6, 0x5C, 0x01), Br(6, 0x5E, 0x01), Br(0, 0x02, 0x00), B(0x0200, high ? 1 : 0),
    Br(0, 0x08, 0x00), Br(0, 0x0D, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00), Br(0, 0x10, 0x00),
    Br(0, 0x11, 0x00), Br(0, 0x1A, 0x01), Br(0, 0x45, 0x01), Br(0, 0x6F, 0x00), Br(0, 0x70, 0x00),
    Br(0, 0x71, 0x00), Br(0, 0x72, 0x00),
    Br(0, 0x00, 0x02), Br(0, 0x00, 0x00), Br(0, 0x01, 0x11), kBulk};
}
// clang-format on

// The mode's readout (sensor 0:0x03 to 0:0x07) and the board's mode.
inline Rows ModeRows(int mode) {
  static constexpr uint8_t kValues[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x19, 0x11, 0x50, 0x00}, {0x33, 0x2E, 0x18, 0x10, 0x00}};
  const uint8_t* v = kValues[mode];
  return {Br(0, 0x03, v[0]),
          Br(0, 0x04, v[1]),
          Br(0, 0x05, v[2]),
          Br(0, 0x06, v[3]),
          Br(0, 0x07, v[4]),
          B(0x0400, mode),
          kBulk};
}

// One exposure: shutter S on the sensor, frame V, exposure ticks T, the
// shutter's clocks line x S and the shortest frame's clocks M (64 bits).
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t t, uint32_t line, uint64_t m) {
  const uint32_t sc = line * s;
  return {Br(0, 0x0B, s & 0xFF),        Br(0, 0x0C, (s >> 8) & 0xFF),
          B(0x0500, v >> 16),           B(0x0600, v),
          B(0xEC06, t >> 16),           B(0xEC10, t),
          B(0xEC30, sc >> 16),          B(0xEC31, sc),
          B(0xEC24, uint32_t(m >> 32)), B(0xEC0C, uint32_t(m >> 16)),
          B(0xEC25, uint32_t(m)),       kBulk};
}

}  // namespace vantrel::test::cases::sensor5440rows
