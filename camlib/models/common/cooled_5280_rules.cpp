/*
 * Turns exposure time, gain, speed, readout and window into the numbers a board is programmed
 * with, from fixed tables and integer arithmetic, keeping no state between calls. The line-length
 * functions answer in clocks, the unit Exposure takes as `line`, so a change of speed, readout or
 * sample width that alters the line also calls for a new Exposure.
 */
#include "models/common/cooled_5280_rules.h"

namespace vantrel::cooled5280 {
namespace {

constexpr uint64_t kClocksPerUs = 36;
// The shortest frame beyond the window: 34 rows, 40 at the 2 x 2 binned
// readout, whose frame counts every row twice.
constexpr uint32_t kFrameMargin = 34, kBinned2Margin = 40;
constexpr uint32_t kLeastShutter = 2;

// Line lengths by [speed][USB 2.0, first board fast, later board fast]
// [full and crop, binned by 2, 3, 9].
constexpr uint16_t kLines[4][3][4] = {{{16000, 7000, 4000, 1168}, {1000, 752, 666, 762}, {1060, 752, 792, 792}},
                                      {{11288, 5974, 3336, 956}, {752, 644, 532, 542}, {752, 644, 666, 636}},
                                      {{9030, 3584, 2212, 716}, {600, 564, 442, 422}, {600, 564, 534, 508}},
                                      {{5644, 2800, 1844, 584}, {500, 486, 352, 352}, {530, 486, 396, 396}}};

// The slow first board's on the fast link, by [speed][full and crop,
// binned by 2, 3, 9]; on USB 2.0 it takes the rows above.
constexpr uint16_t kSlowBoardLines[4][4] = {
    {4510, 1126, 1480, 762}, {3006, 900, 1210, 542}, {2254, 750, 1024, 422}, {1804, 600, 886, 352}};

// The I/O-line unit's by [speed][USB 2.0, fast][full and crop, binned by
// 2, 3, 9].
constexpr uint16_t kIoLines[4][2][4] = {{{22080, 9660, 5520, 1612}, {1462, 1038, 1092, 1092}},
                                        {{15578, 8244, 4604, 1320}, {1038, 888, 920, 878}},
                                        {{12462, 4946, 3052, 988}, {828, 778, 736, 702}},
                                        {{7788, 3864, 2544, 806}, {736, 680, 554, 554}}};

constexpr uint32_t kFrameMemoryBytes = 512000000, kFrameSpare = 4096;

}  // namespace

ExposureLines Exposure(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, uint32_t leastLines) {
  uint32_t lines = 0;
  if (line) {
    // Rounds to the nearest line; the 64-bit product matters because 32 bits would overflow past
    // about 119 s.
    const uint64_t q = (uint64_t{micros} * kClocksPerUs + line / 2) / line;
    if (q <= 0xFFFFFFFFull) lines = static_cast<uint32_t>(q);
  }
  uint32_t frame = res == 2 ? 2 * height + kBinned2Margin : height + kFrameMargin;
  if (lines < leastLines) lines = leastLines;
  // The shutter counts from the frame's start, so frame less shutter is the exposure: 3956 rows
  // give a frame of 3990, and 360 lines a shutter of 3630.
  if (lines < frame - kLeastShutter) return {frame, frame - lines};
  // A longer exposure stretches the frame instead: 7200 lines give frame 7202, shutter 2. The cap
  // keeps the addition from wrapping to a tiny frame.
  frame = lines >= 0xFFFFFFFDu ? 0xFFFFFFFFu : lines + kLeastShutter;
  return {frame, kLeastShutter};
}

uint16_t GainCode(uint16_t percent, bool later) {
  // Zero would divide by zero below.
  const uint32_t g = percent ? percent : 1;
  // Truncating after the subtraction can land one below the integer form: 200 percent gives 2047
  // here and 2048 on the first board.
  if (later) return static_cast<uint16_t>(static_cast<int32_t>(4095.0 - 409500.0 / g));
  return static_cast<uint16_t>(4095 - static_cast<int32_t>(409500 / g));
}

uint32_t LineLength(uint16_t speed, uint8_t res, bool fast, bool later, bool wide) {
  const uint16_t s = speed > 3 ? 3 : speed;
  const int row = !fast ? 0 : later ? 2 : 1;
  // Full and crop share column 0; speeds and readouts past the tables take their last entry.
  const int column = res <= 1 ? 0 : res >= 4 ? 3 : res - 1;
  const uint32_t line = kLines[s][row][column];
  return wide ? 2 * line : line;
}

uint32_t SlowBoardLineLength(uint16_t speed, uint8_t res, bool fast, bool wide) {
  if (!fast) return LineLength(speed, res, false, false, wide);
  const uint16_t s = speed > 3 ? 3 : speed;
  const int column = res <= 1 ? 0 : res >= 4 ? 3 : res - 1;
  // `wide` is left out here: these lines hold for both sample widths.
  return kSlowBoardLines[s][column];
}

uint32_t IoLineLength(uint16_t speed, uint8_t res, bool fast, bool wide) {
  const uint16_t s = speed > 3 ? 3 : speed;
  const int column = res <= 1 ? 0 : res >= 4 ? 3 : res - 1;
  const uint32_t line = kIoLines[s][fast ? 1 : 0][column];
  return wide ? 2 * line : line;
}

WindowRows Window(uint8_t res, uint16_t h, uint16_t y, bool later) {
  switch (res) {
    case 1:
      return {static_cast<uint16_t>(y + 51), static_cast<uint16_t>(later ? h + 4 : h), 732, 23};
    case 2:
      // Start and height are in sensor rows, so both double: y 100, h 1978 give 251 and 3956, or
      // 3960 on the later board.
      return {static_cast<uint16_t>(2 * y + 51), static_cast<uint16_t>(later ? 2 * h + 4 : 2 * h), 36, 11};
    case 3:
      // Only the start scales by the binning here; the height word stays in binned rows.
      return {static_cast<uint16_t>(3 * y + 51), static_cast<uint16_t>(later ? h + 2 : h),
              static_cast<uint16_t>(later ? 28 : 24), 9};
    case 4:
      return {static_cast<uint16_t>(9 * y + 51), static_cast<uint16_t>(later ? h + 2 : h),
              static_cast<uint16_t>(later ? 12 : 8), 9};
    default:
      return {static_cast<uint16_t>(y + 51), static_cast<uint16_t>(later ? h + 4 : h), 72, 23};
  }
}

RoiRule Rectangle(bool later) {
  if (later) return {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  return {8, 2, kAllResolutions, 0, 0, 32, 32, false};
}

FrameSlots Slots(uint32_t w, uint32_t h, bool wide) {
  uint32_t pixels = w * h;
  if (wide) pixels *= 2;
  const uint32_t bytes = pixels + kFrameSpare;
  // 5280 x 3956 at 8 bits takes 20,891,776 bytes; 24 fit, so the count is 23. Even 256 x 32 gives
  // 41665, within 16 bits.
  return {bytes, static_cast<uint16_t>(kFrameMemoryBytes / bytes - 1)};
}

Packets LaterPackets(uint32_t w, uint32_t rows, bool wide) {
  // 5280 pixels at 8 bits are 5 whole packets and 10 units of 16, so tail 2565 and 6 packets a
  // row. Columns beyond a multiple of 16 (8 when wide) would be dropped.
  const uint32_t whole = w >> (wide ? 9 : 10), rest = (w >> (wide ? 3 : 4)) & 0x3F;
  return {static_cast<uint16_t>(rest * 256 + whole), (whole + (rest ? 1 : 0)) * rows};
}

}  // namespace vantrel::cooled5280
