// Transcript rows of the Sony CCD boards of 32-bit registers: every register
// written in two requests, 'H' its high half (request 0x0D) then 'W' its low
// half (0x0E); 'Q' a register read (request 0x0C), 'R' the FIFO reset, 'P'
// a pause; the trigger's two writes, an exposure's shutter and frame, the
// speed, readout timing and frame tables of the boards that time their
// sensor, an exposure's writes on a camera of its own, and a temperature
// that cannot be read.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::ccd32rows {

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row kFifoReset = {'R', 0, 0};
// A transfer the simulated board fails (error 31).
constexpr HRESULT kNotFunctioning = static_cast<HRESULT>(0x8007001Fu);

struct Write32 {
  uint16_t reg;
  uint32_t value;
};
// 32-bit register writes, each as its two halves.
inline Rows F(std::initializer_list<Write32> writes) {
  Rows out;
  for (const Write32& w : writes) {
    out.push_back({'H', w.reg, static_cast<uint16_t>(w.value >> 16)});
    out.push_back({'W', w.reg, static_cast<uint16_t>(w.value & 0xFFFF)});
  }
  return out;
}

// A trigger of n frames: the count (0x1500) cleared, then n.
inline Rows TriggerRows(uint32_t n) { return F({{0x1500, 0}, {0x1500, n}}); }

// An exposure of `lines` lines in a frame of `frame`: the shutter (frame -
// lines) << 14 and the frame, or past the frame 1 << 14 and lines + 1.
inline Rows ExposureRows(uint32_t lines, uint32_t frame) {
  if (lines < frame) return F({{0x75, (frame - lines) << 14}, {0x4000, frame}});
  return F({{0x75, 1u << 14}, {0x4000, lines + 1}});
}

// The timing rows of a line stretch: 0x1000 the line's offset, 0x2000 and
// its five copies the line, then the packed positions a, c and d (each two
// 13-bit positions, high x 8192 + low) in the boards' order.
inline Rows LineTimingRows(uint32_t offset, uint32_t line, uint32_t a, uint32_t c, uint32_t d) {
  return F({{0x1000, offset},
            {0x2000, line},
            {0x4C1, line},
            {0x4C2, line},
            {0x4E9, line},
            {0x4EA, line},
            {0x562, line},
            {0x3A, a},
            {0x4D7, a},
            {0x4D8, c},
            {0x4FF, a},
            {0x500, c},
            {0x4E2, d},
            {0x50A, d}});
}

// A sensor's speed constants on the boards that time it: line offset, base
// line, frame offset, frame (VMAX) and the positions A0, C0, D0.
struct Timing {
  uint32_t offset, line, frameOffset, frame, a0, c0, d0;
};

// The speed's 18 writes with stretch b: L = base + b, A = (b << 13) + A0,
// C = b + C0, D = (b << 13) + b + D0.
inline Rows SpeedRows(const Timing& t, uint32_t b) {
  const uint32_t l = t.line + b, a = (b << 13) + t.a0, c = b + t.c0, d = (b << 13) + b + t.d0;
  return Join<Row>({F({{0x1800, t.offset + b}, {0x1900, l}, {0x2100, t.frameOffset}, {0x2200, t.frame}}),
                    LineTimingRows(t.offset + b, l, a, c, d)});
}
// The readout timing 0x560 to 0x56F with the model's 0x562 (its base
// line), 0x563 and 0x567.
inline Rows TimingRows(uint32_t line, uint32_t t563, uint32_t t567) {
  return F({{0x560, 1},
            {0x561, 0x100000},
            {0x562, line},
            {0x563, t563},
            {0x564, 0x3FFFFFF},
            {0x565, 0x3FFFFFF},
            {0x566, 0x3FFFFFF},
            {0x567, t567},
            {0x568, 0x2001},
            {0x569, 0},
            {0x56A, 0x1FFF},
            {0x56B, 0x1FFF},
            {0x56C, 0x1FFF},
            {0x56D, 0x1FFF},
            {0x56E, 0x1FFF},
            {0x56F, 0x1FFF}});
}
// The frame table: line offset, base line, frame offset, frame, size.
inline Rows FrameRows(const Timing& t, uint32_t width, uint32_t height) {
  return F({{0x1000, t.offset},
            {0x2000, t.line},
            {0x3000, t.frameOffset},
            {0x4000, t.frame},
            {0x1300, width},
            {0x1400, height}});
}

// A temperature read that fails is no temperature (E_FAIL).
inline Step TemperatureFails() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004005u;  // E_FAIL
  return s;
}

inline Camera Ccd(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyCcd};
}

// The shutter and frame of an exposure at a speed and sample width, on a
// camera of its own: lines = t x clock / L + 0.5 (at least 1), shutter
// (VMAX - lines) << 14 inside the frame, else 1 << 14 with a frame of
// lines + 1.
struct ShutterRow {
  const char* name;
  uint16_t product;
  int64_t format, speed, micros;
  uint32_t shutter, frame;
};
inline std::vector<Camera> Shutters(std::initializer_list<ShutterRow> rows) {
  std::vector<Camera> out;
  for (const ShutterRow& r : rows) {
    out.push_back(Ccd(r.product,
                      {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(0), SetSpeed(r.speed)},
                      {{r.name, {ExpoTime(r.micros)}, F({{0x75, r.shutter}, {0x4000, r.frame}})}}));
  }
  return out;
}

}  // namespace vantrel::test::cases::ccd32rows
