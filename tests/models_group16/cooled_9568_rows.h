// The writes the two cooled 9568 x 6380 cameras share, read from their
// documentation apart from the model's code: the sensor's registers
// through the bridge (sensor register 0xPPAA = DD as board register 0x1000
// | PP with AA << 8 | DD), the frame memory's flush, video and trigger
// arming, the exposure in ticks of 1/72 us, the packet layout, the
// readout tables' known rows and the window. Single writes and pair lists
// ('L' ends one).
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::cooled9568rows {

constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0}, kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};

constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row S(uint16_t reg, uint8_t d) { return B(0x1000 | reg >> 8, (reg & 0xFF) << 8 | d); }

// The frame memory flushed (the family's strobe and FIFO reset); its rows
// alone, for the last rows of a call.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
inline const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};
inline const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
// Video re-armed: sensor 0x0002 = 0x10, 0x019E = 1, 0xB600 = 0, the flush,
// the gate open, 0xEC00 = 0.
inline const Rows kVideoIo =
    Join<Row>({{S(0x0002, 0x10), S(0x019E, 0x01), B(0xB600, 0)}, kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});
// Into trigger mode: the gate shut, the flush, 0xEC00 = 1.
inline const Rows kArm = Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}});
// The restart: stopped, 10 ms, video re-armed, 1 ms, trigger mode, 1 ms,
// flushed, started, 10 ms.
inline const Rows kRestart = Join<Row>({{kHalt, P(10)}, kVideoIo, {P(1)}, kArm, {P(1)}, kFlush, {kGo, P(10)}});
// A single frame of a long exposure: the sensor's 0x0002 = 0x11, 0xB600 =
// 1, flushed, one frame counted, the pulse, 0x019E = 5, 0xB600 = 1.
inline const Rows kLongTrigger = Join<Row>({{S(0x0002, 0x10), P(10), S(0x0002, 0x11), B(0xB600, 1), P(1)},
                                            kFlush,
                                            {P(10), B(0xEC03, 1)},
                                            kPulse,
                                            {P(5), S(0x019E, 0x05), B(0xB600, 1)}});

// The start: board 0x0300 = 1, 100 ms, the sensor's black level 0, 0x019E
// = 1, 0x0000 = 4, 0x0002 = 0x10, 0x004F = 8, 0x0113 = 0, 0x0005 = 1, board
// 0xBF00 = 0x9E.
inline const Rows kStartTable = {B(0x0300, 1),    P(100),          S(0x0040, 0x00),  S(0x0041, 0x00), S(0x0042, 0x00),
                                 S(0x0043, 0x00), S(0x019E, 0x01), S(0x0000, 0x04),  S(0x0002, 0x10), S(0x004F, 0x08),
                                 S(0x0113, 0x00), S(0x0005, 0x01), B(0xBF00, 0x009E)};

// The exposure of t us at line period L, window height H: ticks = 72 t;
// lines = (72 t + L / 2) / L; VMAX = H + 60; mode 1 and mode 0 with low noise
// count the shutter in lines (at least 1, up to VMAX - 2), the others in
// pairs (at least 2, up to VMAX - 3); longer stretches VMAX and sends SHS 3.
// P = L SHS, D = 766 L, F = L VMAX - 21,600,000. The ticks in three words
// (bits 32-47, 16-31, 0-15) with `ticks48`, else bits 16-31 and 0-15.
inline Rows Exposure(uint32_t t, uint32_t line, uint32_t height, bool single, bool ticks48) {
  const uint64_t ticks = uint64_t{t} * 72, q = (ticks + line / 2) / line;
  const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
  uint32_t vmax = height + 60, shs = 3;
  const uint32_t least = single ? 1 : 2, n = lines < least ? least : lines;
  if (n < vmax - least)
    shs = single ? vmax - n : (vmax - n) / 2;
  else
    vmax = n >= 0xFFFFFFFDu ? 0xFFFFFFFDu : n + least;
  const uint32_t p = line * shs;
  const uint64_t d = uint64_t{line} * 766, f = uint64_t{line} * vmax - 21600000u;
  const Rows clocks = ticks48 ? Rows{B(0xEC05, ticks >> 32), B(0xEC06, ticks >> 16), B(0xEC10, ticks)}
                              : Rows{B(0xEC05, ticks >> 16), B(0xEC06, ticks)};
  return Join<Row>({{S(0x0016, shs & 0xFF), S(0x0017, (shs >> 8) & 0x7F), B(0x4000, vmax >> 16), B(0x5000, vmax)},
                    clocks,
                    {B(0xEC2A, p >> 16), B(0xEC2B, p), B(0xEC24, d >> 32), B(0xEC29, d >> 16), B(0xEC25, d),
                     B(0x4400, f >> 32), B(0x4500, f >> 16), B(0x4600, f), kList}});
}

// The packets of a w x h window: with 16 bits q = (w h + 32) / 512, r =
// rest / 8, else q = (w h + 64) / 1024, r = rest / 16; three single writes.
inline Rows Packets(uint32_t w, uint32_t h, bool high) {
  const uint32_t px = w * h;
  const uint32_t q = high ? (px + 32) / 512 : (px + 64) / 1024;
  const uint32_t r = high ? ((px + 32) % 512) / 8 : ((px + 64) % 1024) / 16;
  return {B(0x5A00, r), B(0x5C00, q), B(0x5E00, q >> 16)};
}

// A window's rows after its horizontal ones: the sensor's vertical start V
// and height + 10, the board's w / 4, h, its column and row constant.
inline Rows WindowRows(uint32_t w, uint32_t h, uint32_t v, uint32_t column, uint32_t top) {
  return {S(0x0006, v & 0xFF),
          S(0x0007, (v >> 8) & 0x3F),
          S(0x0008, (h + 10) & 0xFF),
          S(0x0009, ((h + 10) >> 8) & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, column),
          B(0xA800, top),
          kList};
}
// Mode 0's window: the sensor's horizontal start in 16s and its width + 40,
// vertical start y + 25.
inline Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint16_t column, uint16_t top) {
  return Join<Row>({{S(0x00A5, 0x01), S(0x0187, 0x04), S(0x00A6, (x >> 4) & 0xFF), S(0x00A7, (x >> 12) & 0x03),
                     S(0x018C, (w + 40) & 0xFF), S(0x018D, ((w + 40) >> 8) & 0x7F)},
                    WindowRows(w, h, y + 25, column, top)});
}
// A binned mode's: the sensor's horizontal crop off.
inline Rows WindowBinned(uint32_t w, uint32_t h, uint32_t v, uint32_t column, uint32_t top) {
  return Join<Row>({{S(0x00A5, 0x00), S(0x0187, 0x00)}, WindowRows(w, h, v, column, top)});
}

// The readout tables' known rows (the rest is not documented): each leads
// with its readout drive mode (sensor 0x0001), the low-noise and binned 2
// and 3 ones after 0x0000 = 4 and before 0x0002 = 0x10, 0x0003 = 0; all end
// with 0x0A88 and 0x0A96 (binned 9: 0x00 and 0x01, else 0x03 and 0x01). 'U'
// the rows not known.
inline Rows Table(uint8_t drive, bool lead) {
  const Row u = {'U', 0, 0};
  const uint8_t a88 = drive == 0xB7 ? 0x00 : 0x03;
  if (!lead) return {S(0x0001, drive), u, S(0x0A88, a88), S(0x0A96, 0x01), kList};
  return {
      S(0x0000, 0x04), S(0x0001, drive), S(0x0002, 0x10), S(0x0003, 0x00), u, S(0x0A88, a88), S(0x0A96, 0x01), kList};
}

// A camera read as single writes and pair lists, on a board of version word
// `version` (0: the simulator's 0x200).
inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint16_t version = 0) {
  Camera c = {product, std::move(setup), std::move(checks), Reader::Lists};
  c.versionWord = version;
  return c;
}
}  // namespace vantrel::test::cases::cooled9568rows
