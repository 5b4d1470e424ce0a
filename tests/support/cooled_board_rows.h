// Rows of the cooled group-4 boards' transcripts that several models'
// tables share, as data without the cameras' headers.
#pragma once

#include <cstdint>

#include "support/model_cases.h"
#include "support/sony_transcripts.h"

namespace vantrel::test::cases::cooledrows {

using sony::Row;
using sony::Rows;

constexpr Row kBulk = {'K', 0, 0};  // the end of a bulk list
constexpr Row kList = {'L', 0, 0};  // the end of a pair list
constexpr Row kAny = {'U', 0, 0};
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint16_t value) { return {'S', reg, value}; }

// The frame memory flushed: its strobe around a FIFO reset.
inline const Rows kFlush = {B(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, B(0xB200, 0), {'P', 0, 1}};

// The boards that switch their TEC and fan block through the power register,
// which waits 20 ms before and 100 ms after its write: the block powered
// down, the fan and TEC off; the TEC's drive set up and powered.
inline const Rows kPowerDown = {{'P', 0, 40}, B(0x4200, 0), {'P', 0, 120}, B(0x4A00, 0), {'P', 0, 20}, B(0x4500, 0)};
inline const Rows kPoweredTecOn = {{'P', 0, 20}, B(0x4200, 0), {'P', 0, 120}, B(0x4900, 0), {'P', 0, 20},
                                   B(0x4400, 0), {'P', 0, 20}, B(0x4800, 48), {'P', 0, 40}, B(0x4200, 1)};

// The temperature register read (two transfers).
inline const Rows kTemperatureRead = {{'Q', 0x4000, 0}, {'Q', 0x4000, 0}};

// The exposure of the cooled 2048 x 2048 boards: `lines` lines, `clocks`
// I/O clocks and the rest of the frame `rest` in their registers, the list
// ended by `end` (a pair list's or a bulk list's).
inline Rows ExposureRows(uint32_t lines, uint64_t clocks, uint32_t rest, Row end) {
  return {B(0x1F05, Hi(lines)),
          B(0x1F06, Lo(lines)),
          B(0xEC05, static_cast<uint16_t>(clocks >> 32)),
          B(0xEC06, static_cast<uint16_t>(clocks >> 16)),
          B(0xEC10, static_cast<uint16_t>(clocks)),
          B(0xEC24, 0),
          B(0xEC0C, Hi(rest)),
          B(0xEC25, Lo(rest)),
          B(0xEC30, Hi(rest)),
          B(0xEC31, Lo(rest)),
          end};
}

// The frame memory of the cooled 2048 x 2048 boards with HDR merging for w x
// h frames: P = w h pixels, S = P / 2 16-bit words at 8 bits (P otherwise),
// S' = S + 4096, n = 256,000,000 / S' - 1 slots; then the packets: above 8
// bits q = (P + 32) / 256, r = ((P + 32) mod 256) / 4; at 8 bits q = (P +
// 64) / 512, r = ((P + 64) mod 512) / 8.
inline Rows WordFrameMemory(uint32_t w, uint32_t h, bool wide) {
  const uint32_t p = w * h, s = (wide ? p : p / 2) + 4096, n = 256000000 / s - 1, total = n * s;
  const uint32_t q = wide ? (p + 32) / 256 : (p + 64) / 512, r = wide ? ((p + 32) % 256) / 4 : ((p + 64) % 512) / 8;
  return {B(0xB600, n), B(0xB800, s & 0xFFF8), B(0xBA00, s >> 16), B(0xBC00, Lo(total)), B(0xBE00, Hi(total)),
          kBulk,        B(0x5A00, r),          B(0x5C00, Lo(q)),   B(0x5E00, Hi(q))};
}

// Their window w x h at (x, y) with line extra `extra`: binned (k = 2) the
// height and y doubled except in 0x0B00; the forced speed writes the frame
// memory and the line (its exposure follows), the timing applied (100 ms
// later), exposure and gain, the flush.
inline Rows CropWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t k, uint16_t extra, bool wide) {
  return Join(
      {{B(0x0B00, y + 1), B(0x0900, k * h), B(0x0A00, x), B(0x0800, w), B(0x1F08, k * y), B(0x1F09, k * h + 12), kBulk},
       WordFrameMemory(w, h, wide),
       {B(0x1F0B, extra), kAny, B(0x1F03, 1), kAny},
       kFlush});
}
// The whole resolution's window, then the readout index and 0x0E00 = 0.
inline Rows CropResolution(uint32_t res, uint16_t extra, bool wide) {
  const uint32_t side = res ? 1024 : 2048;
  return Join({CropWindow(0, 0, side, side, res ? 2 : 1, extra, wide), {B(0x0D00, res), B(0x0E00, 0)}});
}

// The line length of the cooled 2048 x 2048 boards (board register 0x1F0B)
// last written for a speed level, each row on a camera of its own started
// at its resolution with its pixel format.
struct LineCase {
  uint16_t product;
  int64_t res, format, speed;
  uint16_t line;
};
inline std::vector<Camera> LineLengths(std::initializer_list<LineCase> rows) {
  std::vector<Camera> out;
  for (const LineCase& r : rows)
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"line", {SetSpeed(r.speed)}, {B(0x1F0B, r.line)}, Match::Last}},
                   Reader::Lists});
  return out;
}

}  // namespace vantrel::test::cases::cooledrows
