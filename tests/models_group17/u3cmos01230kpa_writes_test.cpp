// U3CMOS01230KPA's writes read from its documentation, apart from the
// model's code: the colour 1280 x 960 sensor over the board's I2C master
// ('S' a sensor register), 'B' a board register, 'Q' a board register read,
// 'I' a step of the legacy initialisation. This board is never asked its
// version word at open: its rows never follow it. On a started camera of
// the USB 3 row, 8-bit samples, speed 2, the default 10,000 us, skipping in
// the 640 x 480 mode by default, unless a case says otherwise. Lines count
// k = 24.61 ticks a microsecond, 6.1525 in the 640 x 480 mode while it
// bins.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos01230kpa_writes_test {

constexpr uint16_t kRow = 0x10C1, kRowUsb2 = 0x10CE;
const char kSuite[] = "U3cmos01230kpaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

Camera Lists(Camera c) {
  c.reader = Reader::Lists;
  return c;
}

// The set-up after the reset: 40 sensor writes, then 10 ms.
const Rows kSetUp = {S(0x300F, 0x00), S(0x3012, 0x2C), S(0x3013, 0x01), S(0x3016, 0x09), S(0x301D, 0xC2),
                     S(0x3070, 0x02), S(0x3071, 0x01), S(0x309E, 0x22), S(0x30A5, 0xFB), S(0x30A6, 0x02),
                     S(0x30B3, 0xFF), S(0x30B4, 0x01), S(0x30B5, 0x42), S(0x30B8, 0x10), S(0x30C2, 0x01),
                     S(0x310F, 0x0F), S(0x3110, 0x0E), S(0x3111, 0xE7), S(0x3112, 0x9C), S(0x3113, 0x83),
                     S(0x3114, 0x10), S(0x3115, 0x42), S(0x3128, 0x1E), S(0x31ED, 0x38), S(0x320C, 0xCF),
                     S(0x324C, 0x40), S(0x324D, 0x03), S(0x3261, 0xE0), S(0x3262, 0x02), S(0x326E, 0x2F),
                     S(0x326F, 0x30), S(0x3270, 0x03), S(0x3298, 0x00), S(0x329A, 0x12), S(0x329B, 0xF1),
                     S(0x329C, 0x0C), S(0x305C, 0x2C), S(0x305D, 0x10), S(0x305E, 0x2C), S(0x305F, 0x10)};
// The bit depth and the four rows after it.
const Rows kClock = {B(0x0200, 0), S(0x3044, 0xE1), S(0x3054, 0x67), S(0x300A, 0x10), S(0x300B, 0x00)};
// Shutter SHS inside the hold 0x3001, then the board's frame length VMAX.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1), S(0x3020, shs & 0xFF), S(0x3021, (shs >> 8) & 0xFF), S(0x3022, (shs >> 16) & 1),
          S(0x3001, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The full-frame mode's window w x h at x, y: 16 rows and columns more in
// the sensor, w / 4 by h at offsets 2 and 0x16 on the board.
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x3038, y & 0xFF),
          S(0x3039, (y >> 8) & 3),
          S(0x303A, (h + 16) & 0xFF),
          S(0x303B, ((h + 16) >> 8) & 3),
          S(0x303C, x & 0xFF),
          S(0x303D, (x >> 8) & 7),
          S(0x303E, (w + 16) & 0xFF),
          S(0x303F, ((w + 16) >> 8) & 7),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 0x16)};
}
// The 640 x 480 mode's: the board alone, at x / 4 + 2 and y + 12.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, x / 4 + 2), B(0xA800, y + 12)};
}
// The stream gate at the end of the start-up.
const Rows kGateRun = {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)};

// clang-format off
const bool kCases = AddCases({
    {kSuite, "Open",
     {// The open keeps no version word: asked for, it is read from 0xFEFF
      // (its request shows as two transfers) each time.
      Lists({kRow, {SetRegister(0xFEFF, 0x0500), Open()}, {
          {"version", {NotNegative(ReadFpgaVersion(0x0500))}, {Q(0xFEFF), Q(0xFEFF)}},
          {"again", {NotNegative(ReadFpgaVersion(0x0500))}, {Q(0xFEFF), Q(0xFEFF)}},
      }}),
     }},
    {kSuite, "StartUp",
     {// Full frame: the reset, the set-up, 8 bits, the clock rows, the mode
      // (0x2000 = 0, frame 1000) and the whole window; the line 1280 / 4 +
      // 88 = 408 and 10,000 us: trunc(10000 x 24.61 / 408 + 0.5) = 603
      // lines, SHS = 1000 - 603 - 1 = 396; running; 200 us: trunc(12.06 +
      // 0.5) = 12 lines, SHS = 987; the gate.
      Lists(StartUp(kRow, Join<Row>({
          {S(0x3003, 1)}, kSetUp, kClock,
          {S(0x3005, 1), S(0x3006, 0), S(0x3007, 0x40), S(0x3009, 0x11),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000)},
          Window0(1280, 960, 0, 0), {B(0x8000, 408)}, Exposure(396, 1000),
          {S(0x3000, 0)}, Exposure(987, 1000), kGateRun}))),
      // The 640 x 480 mode skipping, on a board whose version word is
      // 0x0500: never read, so 0x2000 stays 0 and no skip flag is written.
      // The line 360 at speed 2; 10,000 us: trunc(683.6 + 0.5) = 684 lines
      // above 550 - 7: SHS = 8, VMAX = 692; 200 us: trunc(13.67 + 0.5) = 14
      // lines, SHS = 550 - 14 - 1 = 535.
      Lists({kRow, {SetRegister(0xFEFF, 0x0500), Open(), Size(1)}, {{"skipping", {Start(1)}, Join<Row>({
          {S(0x3003, 1)}, kSetUp, kClock,
          {S(0x3005, 1), S(0x3006, 0x33), S(0x3007, 0), S(0x3009, 0x10),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000)},
          Window1(640, 480, 0, 0), {B(0x8000, 360)}, Exposure(8, 692),
          {S(0x3000, 0)}, Exposure(535, 550), kGateRun}), Match::FromFirst}}}),
     }},
    {kSuite, "Speed",
     {// The USB 2.0 row's full frame at level 0: trunc(1280 x 1.21 + 372)
      // = 1920, doubled for 12-bit samples; the USB 3 row's 1280 / 4 + 496
      // = 816 and 1280 / 4 + 220 = 540; the 640 x 480 mode's 720 skipping.
      Lists(FirstLineWrite(kRowUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 1920)),
      Lists(FirstLineWrite(kRowUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 3840)),
      Lists(FirstLineWrite(kRow, 0, NX_PIXELFORMAT_RAW8, 0, 816)),
      Lists(FirstLineWrite(kRow, 0, NX_PIXELFORMAT_RAW8, 1, 540)),
      Lists(FirstLineWrite(kRow, 1, NX_PIXELFORMAT_RAW8, 0, 720)),
     }},
    {kSuite, "Gain",
     {Lists({kRow, Started(), {
          {"100 %", {ExpoGain(100)}, {S(0x3001, 1), S(0x3014, 0), S(0x3015, 0), S(0x3001, 0)}},
          // trunc(200 x log10(50)) = 339 = 0x153.
          {"5000 %", {ExpoGain(5000)}, {S(0x3001, 1), S(0x3014, 0x53), S(0x3015, 1), S(0x3001, 0)}},
      }})}},
    {kSuite, "Window",
     {// A region of 320 x 120 at 0, 2: the line 80 + 88 raised to 360, F =
      // 160; 10,000 us = trunc(683.6 + 0.5) = 684 lines: SHS = 8, VMAX =
      // 692.
      Lists(WindowWrites(kRow, 0, {0, 2, 320, 122}, Join<Row>({Window0(320, 120, 0, 2), {B(0x8000, 360)},
                                                             Exposure(8, 692)}))),
     }},
    {kSuite, "BinSkip",
     {// Switched to binning in the 640 x 480 mode: inside legacy steps 0 and
      // 3 the gate closed twice, three mode rows, the line 180 and 10,000
      // us at 6.1525: trunc(341.8 + 0.5) = 342 lines, SHS = 550 - 342 - 1
      // = 207; no skip flag whatever the board's version word; the gate.
      Lists({kRow, {SetRegister(0xFEFF, 0x0500), Open(), Size(1), Start(1)}, {{"to binning", {Mode(0)}, Join<Row>({
          {I(0), B(0x0A00, 0), B(0x0A00, 0), S(0x3005, 0), S(0x3006, 0x22), S(0x3009, 0x11), B(0x8000, 180)},
          Exposure(207, 550),
          {B(0x0A00, 0), B(0x0A00, 0xFFFF), I(3)}})}}}),
     }},
    {kSuite, "Stop",
     {Lists({kRow, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x3003, 1)}}}})}},
});
// clang-format on

// Even rows outward, columns in fours; the full-frame mode at least
// 320 x 120, grown right and down where the frame has room.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 100, 50}, {0, 0, 320, 120}},
      {kRow, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {kRow, 1, {5, 7, 101, 51}, {4, 6, 104, 52}}}},
});

}  // namespace u3cmos01230kpa_writes_test
}  // namespace vantrel::test::cases
