// The writes that the 1920 x 1200 cameras of chips 0x174A and 0x249B make
// alike, read from their documentation: the sensor's rows through the
// board's bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v), the frame
// memory, the window, the exposure, the trigger switch and the gain, on a
// board of register pairs ('L' at each list's end) or of bulk records ('K'),
// whose revisions put the frame length, the line and the window in
// registers of their own.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor1920 {

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down,
// 1 ms; its rows alone for the last rows of a call.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
inline const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// A board revision: its lists' end, the frame length's registers (high,
// low), the line length's, the window's (w / 4, h, 2, 0x0A).
struct Board {
  Row end;
  uint16_t frameHigh, frameLow, line;
  uint16_t window[4];
};
inline constexpr Board kPairBoard = {{'L', 0, 0}, 0x4000, 0x5000, 0x8000, {0xA200, 0xA400, 0xA600, 0xA800}};
inline constexpr Board kRecordBoard = {{'K', 0, 0}, 0x0500, 0x0600, 0x0700, {0x0800, 0x0900, 0x0A00, 0x0B00}};

// Opened, started with `format` at full bandwidth; at `rate` tenths of a
// frame a second where `precise`.
inline std::vector<Step> StartedAt(int64_t format, bool precise, int64_t rate) {
  std::vector<Step> steps = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, rate));
  return steps;
}

// The sample-width set's sensor rows (0x0214 to 0x0575) at 8 or 12 bits.
inline Rows DepthRows(bool wide) {
  const auto v = [wide](uint8_t at8, uint8_t at12) { return wide ? at12 : at8; };
  return {Br(0x0214, v(0x00, 0x01)), Br(0x021C, v(0x10, 0x11)), Br(0x02BC, v(0x30, 0x10)), Br(0x02BF, v(0x40, 0x20)),
          Br(0x02C0, v(0x01, 0x02)), Br(0x02C6, v(0x01, 0x03)), Br(0x02D2, v(0x05, 0x0F)), Br(0x0412, v(0x40, 0x20)),
          Br(0x0413, v(0x40, 0x20)), Br(0x041A, v(0x0F, 0x08)), Br(0x0568, v(0x22, 0x11)), Br(0x0575, v(0x0B, 0x0F))};
}

// clang-format off
// The 0x174A sensor's 25 fixed set-up rows after its sample-width set.
inline Rows Setup174a() {
  return {Br(0x0205, 0x00), Br(0x0213, 0x00), Br(0x0216, 0x02), Br(0x0221, 0x00), Br(0x0228, 0x30), Br(0x022E, 0x00),
          Br(0x027E, 0x08), Br(0x02A9, 0x0C), Br(0x02BE, 0x45), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0425, 0x34),
          Br(0x0426, 0xF3), Br(0x0567, 0x04), Br(0x056C, 0x05), Br(0x0573, 0x0C), Br(0x058F, 0x7C), Br(0x07B7, 0x04),
          Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10), Br(0x082B, 0xE0), Br(0x082C, 0x0A), Br(0x0830, 0xAF),
          Br(0x0831, 0x10)};
}
// clang-format on

// The frame memory: slot bytes B = pixel bytes + 4096 (2 a pixel at 12
// bits), N = 512,000,000 / B - 1 slots, the memory N x B, one list; then
// the packet layout as single writes.
inline Rows FrameMemory(const Board& board, uint32_t n, uint32_t b, uint32_t total, const Rows& packets) {
  return Join<Row>(
      {{B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16), board.end},
       packets});
}

// The window w x h from (x, y): the sensor's (mode 3; w + 16, h + 8, low
// bytes first), the board's w / 4, h, 2, 0x0A, one list; the frame memory.
inline Rows Window(const Board& board, uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  const uint16_t* r = board.window;
  return Join<Row>({{Br(0x0300, 0x03), Br(0x0301, x & 0xFF), Br(0x0302, (x >> 8) & 0x1F), Br(0x0303, y & 0xFF),
                     Br(0x0304, (y >> 8) & 0x0F), Br(0x0305, (w + 16) & 0xFF), Br(0x0306, ((w + 16) >> 8) & 0x1F),
                     Br(0x0307, (h + 8) & 0xFF), Br(0x0308, ((h + 8) >> 8) & 0x0F), B(r[0], w / 4), B(r[1], h),
                     B(r[2], 2), B(r[3], 0x0A), board.end},
                    memory});
}

// One exposure: SHS S in the hold, VMAX V, the exposure E in I/O ticks, the
// fixed 14 microseconds in ticks, the frame time F = line x 1254; one list.
inline Rows Exposure(const Board& board, uint32_t s, uint32_t v, uint32_t e, uint16_t fixed, uint32_t f) {
  return {Br(0x020C, 1),
          Br(0x029A, s & 0xFF),
          Br(0x029B, (s >> 8) & 0x0F),
          B(board.frameHigh, v >> 16),
          B(board.frameLow, v),
          Br(0x020C, 0),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC26, fixed),
          B(0xEC24, f >> 16),
          B(0xEC25, f),
          board.end};
}

// The sensor's trigger switch m in standby and the hold (one list), 10 ms,
// the board's side.
inline Rows SensorTrigger(const Board& board, uint8_t m) {
  return {Br(0x0200, 1), Br(0x020C, 1), Br(0x0213, m), Br(0x020C, 0), Br(0x0200, 0), board.end, P(10), B(0xEC00, m)};
}

// The gain code trunc(200 x log10(g / 100)) in the hold, one list.
inline Rows Gain(const Board& board, uint16_t code) {
  return {Br(0x020C, 1), Br(0x0404, code & 0xFF), Br(0x0405, (code >> 8) & 1), Br(0x020C, 0), board.end};
}

// The software trigger's re-arm (slot 23 with 0): the stream halted and 10
// ms, the sensor out and, after 1 ms, in again, 1 ms, the flush, the stream
// let go.
inline Rows Rearm(const Board& board) {
  return Join<Row>({{kHalt, P(10)}, SensorTrigger(board, 0), {P(1)}, SensorTrigger(board, 1), {P(1)}, kFlush, {kGo}});
}

}  // namespace vantrel::test::cases::sensor1920
