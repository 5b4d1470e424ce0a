// What both board revisions of the cooled 9568 x 6380 cameras write alike,
// read from their documentation apart from the model's code: the sensor's
// registers through the bridge (sensor register 0xPPAA = DD as board
// register 0x1000 | PP with AA << 8 | DD), the exposure's shutter, frame
// length and frame time at 72 MHz line ticks, the gain code and its range
// registers, the window's rows and the readout programs' known rows. Each
// revision's test puts them in its own registers and lists.
#pragma once

#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor9568rows {

constexpr Row kPairs = {'L', 0, 0}, kRecords = {'K', 0, 0}, kFifo = {'R', 0, 0}, kUnknown = {'U', 0, 0};
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;

constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row S(uint16_t reg, uint64_t d) {
  return B(0x1000 | reg >> 8, (reg & 0xFF) << 8 | static_cast<uint16_t>(d & 0xFF));
}

// The exposure of t us at line length L and window height H: lines = (72 t
// + L / 2) / L (0 beyond 32 bits), VMAX = H + 60. One-line rule (binned 2,
// and full with low noise): lines at least 1; below VMAX - 1 SHS = VMAX -
// lines, else VMAX = lines + 1 and SHS = 1. Two-line rule: at least 2;
// below VMAX - 2 SHS = (VMAX - lines) / 2, else VMAX = lines + 2, SHS = 1.
// Frame time m = L VMAX - 21,600,000 in 64 bits (two's complement below).
struct Timing {
  uint32_t shs, vmax;
  uint64_t m;
};
inline Timing TimingOf(uint32_t t, uint32_t line, uint32_t height, bool single) {
  const uint64_t q = (uint64_t{t} * 72 + line / 2) / line;
  uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
  uint32_t vmax = height + 60, shs = 1;
  const uint32_t least = single ? 1 : 2;
  if (lines < least) lines = least;
  if (lines < vmax - least)
    shs = single ? vmax - lines : (vmax - lines) >> 1;
  else
    vmax = lines >= 0xFFFFFFFDu ? 0xFFFFFFFDu : lines + least;
  return {shs, vmax, uint64_t{line} * vmax - 21600000u};
}
// The exposure's seven writes: SHS (15 bits, low byte first), VMAX in the
// two frame-length registers, m in the three frame-time ones (bits 32-47,
// 16-31, 0-15), the list's end.
inline Rows ExposureRows(const Timing& e, const uint16_t (&frame)[2], const uint16_t (&time)[3], Row end) {
  return {S(0x0016, e.shs & 0xFF), S(0x0017, (e.shs >> 8) & 0x7F), B(frame[0], e.vmax >> 16), B(frame[1], e.vmax),
          B(time[0], e.m >> 32),   B(time[1], e.m >> 16),          B(time[2], e.m),           end};
}

// Gain code = 4095 - 409500 / g in both pairs (12 bits, low byte first),
// then the range: from 3580 0x002D = 0x10 and 0x004D = 4; from 2043 0 and
// 2; below 0 and 0.
inline Rows GainRows(uint16_t g, Row end) {
  const uint16_t code = static_cast<uint16_t>(4095 - 409500 / g);
  const uint8_t a = code >= 3580 ? 0x10 : 0x00, b = code >= 3580 ? 0x04 : code >= 2043 ? 0x02 : 0x00;
  return {S(0x002E, code & 0xFF),
          S(0x002F, (code >> 8) & 0x0F),
          S(0x0030, code & 0xFF),
          S(0x0031, (code >> 8) & 0x0F),
          S(0x002D, a),
          S(0x004D, b),
          end};
}

// The window w x h at (x, y) of resolution `res` (0 full, 1 binned 2, 2
// binned 3) in the board's width / 4, height, offset and code registers
// `board`: binned, the sensor's horizontal crop off, its first row 2y +
// 25 (3y + 27), its rows h + 10, the offset (x + 12) / 4 ((x + 8) / 4),
// code 29 (25); full, the crop on (0x00A5 = 1, 0x0187 = 4), its column x /
// 16 (10 bits) and width w + 40, first row y + 25, offset 6, code 45 with
// low noise, else 47.
inline Rows WindowRows(int res, uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise,
                       const uint16_t (&board)[4]) {
  const uint32_t first = res == 1 ? 2 * y + 25 : res == 2 ? 3 * y + 27 : y + 25;
  const Rows vertical = {S(0x0006, first & 0xFF), S(0x0007, (first >> 8) & 0x3F), S(0x0008, (h + 10) & 0xFF),
                         S(0x0009, ((h + 10) >> 8) & 0x3F)};
  const uint32_t offset = res == 1 ? (x + 12) >> 2 : res == 2 ? (x + 8) >> 2 : 6;
  const uint32_t code = res == 1 ? 29 : res == 2 ? 25 : lowNoise ? 45 : 47;
  const Rows crop = {B(board[0], w >> 2), B(board[1], h), B(board[2], offset), B(board[3], code)};
  if (res != 0) return Join<Row>({{S(0x00A5, 0x00), S(0x0187, 0x00)}, vertical, crop});
  return Join<Row>({{S(0x00A5, 0x01), S(0x0187, 0x04), S(0x00A6, (x >> 4) & 0xFF), S(0x00A7, (x >> 12) & 0x03),
                     S(0x018C, (w + 40) & 0xFF), S(0x018D, ((w + 40) >> 8) & 0x7F)},
                    vertical,
                    crop});
}

// A readout program's known rows: the readout code second (0x85 binned 2,
// 0x89 binned 3; full 0x00 at high bit depth, 0x80 at 8 bits, 0x01 more
// with low noise), the last 0x0A96 = 1; the rest are not documented and
// never sent.
inline Rows ProgramRows(uint8_t code, Row end) { return {S(0x0001, code), S(0x0A96, 0x01), end}; }
inline uint8_t ProgramCode(int res, bool high, bool lowNoise) {
  if (res == 1) return 0x85;
  if (res == 2) return 0x89;
  return static_cast<uint8_t>((high ? 0x00 : 0x80) | (lowNoise ? 0x01 : 0x00));
}

// The black level v in both copies: at high bit depth its two bytes, at 8
// bits 0x80 and its low byte.
inline Rows BlackRows(uint16_t v, bool high, Row end) {
  const uint16_t lo = high ? v & 0xFF : 0x80, hi = high ? v >> 8 : v & 0xFF;
  return {S(0x0040, lo), S(0x0041, hi), S(0x0042, lo), S(0x0043, hi), end};
}

// A camera read as single writes, pair lists ('L') and record lists ('K'),
// on a board of version word `version` (0: the simulator's own).
inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint16_t version = 0) {
  Camera c = {product, std::move(setup), std::move(checks), Reader::Lists};
  c.versionWord = version;
  return c;
}
inline std::vector<Step> StartedAs(int64_t res, int64_t format = k8, int64_t lowNoise = 1, int64_t trigger = 0) {
  return {Open(),
          Size(res),
          Option(NX_OPTION_PIXEL_FORMAT, format),
          Option(NX_OPTION_LOW_NOISE, lowNoise),
          TriggerModeStored(trigger),
          Start(res)};
}

// The frame memory flushed: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms,
// 0xB200 = 0, 1 ms.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

// The trigger's ordinary path to n frames on the gate `gate` with the
// long-exposure control `control`: the control off, the sensor's normal
// trigger (0x0002 = 0x10, 0x019E = 1), the gate shut, 1 ms, the flush, 10
// ms, the gate n.
inline Rows OrdinaryTrigger(uint16_t n, uint16_t gate, uint16_t control) {
  return Join<Row>({{B(control, 0), S(0x0002, 0x10), S(0x019E, 0x01), B(gate, 0), P(1)}, kFlush, {P(10), B(gate, n)}});
}
// A single frame of the middle path: the sensor's trigger and standby off,
// the control off, the gate opened for one frame between closings, 1 ms,
// the flush, 10 ms, one frame.
inline Rows MiddleTrigger(uint16_t gate, uint16_t control) {
  return Join<Row>({{S(0x019E, 0x01), S(0x0000, 0x00), B(control, 0), S(0x0002, 0x10), B(gate, 0), B(gate, 1),
                     S(0x0002, 0x10), B(gate, 0), P(1)},
                    kFlush,
                    {P(10), B(gate, 1)}});
}
// The long path's entry: the control off, the sensor's trigger, standby
// off, the gate opened for a frame, 10 ms, shut, the sensor's long drive.
inline Rows LongEntry(uint16_t gate, uint16_t control) {
  return {B(control, 0), S(0x019E, 0x01), S(0x0000, 0x00), S(0x0002, 0x10), B(gate, 0),
          B(gate, 1),    P(10),           B(gate, 0),      S(0x0002, 0x11)};
}

// A trigger case: the effective exposure, the frames, the writes.
struct TriggerCase {
  const char* name;
  int64_t exposure, frames;
  Rows rows;
};
// Each on a camera of `product` started at binned 3 in trigger mode.
inline std::vector<Camera> TriggerCameras(uint16_t product, const std::vector<TriggerCase>& cases) {
  std::vector<Camera> cameras;
  for (const TriggerCase& c : cases)
    cameras.push_back(Lists(product, Join<Step>({StartedAs(2, k8, 1, 1), {ExportExpoTime(c.exposure)}}),
                            {{c.name, {Trigger(c.frames)}, c.rows}}));
  return cameras;
}

// A line-length case: row, sample width, low noise, resolution, speed, the
// line length.
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, lowNoise, res, speed;
  uint32_t line;
};
// Each on a camera started in its state (the full resolution in trigger
// mode): the line in `lineReg`, then the sample width's code in `widthReg`.
inline std::vector<Camera> LineCameras(const std::vector<LineCase>& cases, uint16_t lineReg, uint16_t widthReg) {
  std::vector<Camera> cameras;
  for (const LineCase& c : cases) {
    cameras.push_back(Lists(c.product, StartedAs(c.res, c.format, c.lowNoise, c.res == 0 ? 1 : 0),
                            {{c.name,
                              {SetSpeed(c.speed)},
                              {B(lineReg, c.line), B(widthReg, c.format == k16 ? 0x2000 : 0x0400)},
                              Match::Within}}));
  }
  return cameras;
}

}  // namespace vantrel::test::cases::sensor9568rows
