// The third revision of U3CMOS01230KPA's board (u3cmos01230kpar3): its
// writes read from its documentation, apart from the model's code. The
// colour 1280 x 960 sensor sits behind the board's bridge: sensor register
// 0x30AA to 0x32AA is board register 0x1002 to 0x1004 = AA << 8 | value
// (S below). 'B' a board register, 'Q' a board register read (a read shows
// as two transfers). On a started camera of the USB 3 row, 8-bit samples,
// speed 2, the default 10,000 us, unless a case says otherwise. Lines count
// k = 24.609 ticks a microsecond in both modes.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos01230kpar3_writes_test {

constexpr uint16_t kRow = 0x1596, kRowUsb2 = 0x1597;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos01230kpar3Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | ((reg >> 8) - 0x2E)), (reg & 0xFF) << 8 | (value & 0xFF));
}
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

Camera Lists(Camera c) {
  c.reader = Reader::Lists;
  return c;
}

// The set-up after the check: the first revision's with 0x3016 = 0x08, no
// 0x30B8 and 0x329B = 0xE1; 40 writes, then 10 ms.
const Rows kSetUp = {S(0x300F, 0x00), S(0x3012, 0x2C), S(0x3013, 0x01), S(0x3016, 0x08), S(0x301D, 0xC2),
                     S(0x3070, 0x02), S(0x3071, 0x01), S(0x309E, 0x22), S(0x30A5, 0xFB), S(0x30A6, 0x02),
                     S(0x30B3, 0xFF), S(0x30B4, 0x01), S(0x30B5, 0x42), S(0x30C2, 0x01), S(0x310F, 0x0F),
                     S(0x3110, 0x0E), S(0x3111, 0xE7), S(0x3112, 0x9C), S(0x3113, 0x83), S(0x3114, 0x10),
                     S(0x3115, 0x42), S(0x3128, 0x1E), S(0x31ED, 0x38), S(0x320C, 0xCF), S(0x324C, 0x40),
                     S(0x324D, 0x03), S(0x3261, 0xE0), S(0x3262, 0x02), S(0x326E, 0x2F), S(0x326F, 0x30),
                     S(0x3270, 0x03), S(0x3298, 0x00), S(0x329A, 0x12), S(0x329B, 0xE1), S(0x329C, 0x0C),
                     S(0x305C, 0x2C), S(0x305D, 0x10), S(0x305E, 0x2C), S(0x305F, 0x10)};
// The bit depth and the five rows after it.
const Rows kClock = {B(0x0200, 0), S(0x3007, 0x40), S(0x3044, 0xE1), S(0x300A, 0x00), S(0x300B, 0x00), S(0x3054, 0x67)};
// Shutter SHS inside the hold 0x3001, then the board's frame length VMAX.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1), S(0x3020, shs & 0xFF), S(0x3021, (shs >> 8) & 0xFF), S(0x3022, (shs >> 16) & 0xFF),
          S(0x3001, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
Rows Gain(uint32_t code) { return {S(0x3001, 1), S(0x3014, code & 0xFF), S(0x3015, code >> 8), S(0x3001, 0)}; }
// The full-frame mode's window w x h at x, y: columns, then rows, 16 more
// of each in the sensor; w / 4 by h at offsets 2 and 0x16 on the board.
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x303C, x & 0xFF),
          S(0x303D, (x >> 8) & 7),
          S(0x3038, y & 0xFF),
          S(0x3039, (y >> 8) & 7),
          S(0x303E, (w + 16) & 0xFF),
          S(0x303F, ((w + 16) >> 8) & 7),
          S(0x303A, (h + 16) & 0xFF),
          S(0x303B, ((h + 16) >> 8) & 7),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 0x16)};
}
// The 640 x 480 mode's: the board alone, at x / 4 + 2 and y + 12.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, x / 4 + 2), B(0xA800, y + 12)};
}
const Rows kGateRun = {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)};

// clang-format off
const bool kCases = AddCases({
    {kSuite, "Open",
     {// The version word read from 0xFE00 at open: asked for later, the
      // stored word comes without a read.
      Lists({kRow, {SetRegister(0xFE00, 0x0123), Open()}, {
          {"version", {NotNegative(ReadFpgaVersion(0x0123))}, {}},
      }}),
     }},
    {kSuite, "StartUp",
     {// Full frame: the reset, the board's chip 0x230B read in 0xFF00, the
      // reset again, the set-up, 8 bits, the clock rows, the mode (0x2000 =
      // 0, frame 1000) and the whole window (1296 = 0x510, 976 = 0x3D0);
      // the line 1280 / 4 + 88 = 408 and 10,000 us: trunc(10000 x 24.609 /
      // 408 + 0.5) = 603 lines, SHS = 1000 - 603 - 1 = 396; running and out
      // of reset; 200 us: 12 lines, SHS = 987; the gate.
      Lists(StartUp(kRow, Join<Row>({
          {S(0x3003, 1), Q(0xFF00), Q(0xFF00), S(0x3003, 1)}, kSetUp, kClock,
          {S(0x3005, 1), S(0x3006, 0), S(0x3007, 0x40), S(0x3009, 0x11),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000)},
          Window0(1280, 960, 0, 0), {B(0x8000, 408)}, Exposure(396, 1000),
          {S(0x3000, 0), S(0x3003, 0)}, Exposure(987, 1000), kGateRun}))),
      // The 640 x 480 mode: 0x2000 = 1 on every board; the line 360 at
      // speed 2; 10,000 us: trunc(683.6 + 0.5) = 684 lines above 550 - 7:
      // SHS = 8, VMAX = 692.
      Lists({kRow, {Open(), Size(1)}, {{"640 x 480", {Start(1)}, Join<Row>({
          {S(0x3005, 1), S(0x3006, 0x33), S(0x3007, 0), S(0x3009, 0x11),
           B(0x2000, 1), B(0x4000, 0), B(0x5000, 1000)},
          Window1(640, 480, 0, 0), {B(0x8000, 360)}, Exposure(8, 692)}), Match::Within}}}),
      // A board that never shows its chip: the reset, then reads alone
      // until the start fails after 2 s.
      Lists({kRow, {Open(), Size(0), SetRegister(0xFF00, 0x1234)}, {{"silent chip",
          {Returns(kTimeout, Start(0))}, {S(0x3003, 1), Q(0xFF00), Q(0xFF00), Q(0xFF00)}, Match::Leading}}}),
     }},
    {kSuite, "Speed",
     {// USB 3: 1280 / 4 + 200 = 520 at level 1; the 640 x 480 mode's 720 at
      // level 0. USB 2.0: 3152 x 2 = 6304 for 12-bit samples at level 1,
      // 4200 at level 0, the 640 x 480 mode's 960 at level 2.
      Lists(FirstLineWrite(kRow, 0, NX_PIXELFORMAT_RAW8, 1, 520)),
      Lists(FirstLineWrite(kRow, 1, NX_PIXELFORMAT_RAW8, 0, 720)),
      Lists(FirstLineWrite(kRowUsb2, 0, NX_PIXELFORMAT_RAW12, 1, 6304)),
      Lists(FirstLineWrite(kRowUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 4200)),
      Lists(FirstLineWrite(kRowUsb2, 1, NX_PIXELFORMAT_RAW8, 2, 960)),
     }},
    {kSuite, "ExposureAndGain",
     {Lists({kRow, Started(), {
          // trunc(100000 x 24.609 / 408 + 0.5) = trunc(6031.6 + 0.5) = 6032
          // lines above 1000 - 7: SHS = 8, VMAX = 6040.
          {"100,000 us", {ExpoTime(100000)}, Exposure(8, 6040)},
          // No time: one line, SHS = 998.
          {"0 us", {ExpoTime(0)}, Exposure(998, 1000)},
          // trunc(200 x log10(300)) = 495 = 0x1EF.
          {"30000 %", {ExpoGain(30000)}, Gain(495)},
      }})}},
    {kSuite, "Window",
     {// A region of 320 x 120 at 4, 2: the line 80 + 88 raised to 360, F =
      // 160: 684 lines, SHS = 8, VMAX = 692.
      Lists(WindowWrites(kRow, 0, {4, 2, 324, 122}, Join<Row>({Window0(320, 120, 4, 2), {B(0x8000, 360)},
                                                             Exposure(8, 692)}))),
      Lists(WindowWrites(kRow, 1, {64, 10, 384, 130}, Join<Row>({Window1(320, 120, 64, 10), {B(0x8000, 360)},
                                                                Exposure(8, 692)}))),
     }},
    {kSuite, "Stop",
     {Lists({kRow, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x3003, 1)}}}})}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kRow, 0, {0, 0, 100, 50}, {0, 0, 320, 120}},
      {kRow, 0, {1100, 900, 1279, 959}, {960, 840, 1280, 960}},
      {kRow, 1, {1, 3, 10, 20}, {0, 2, 12, 20}}}},
});

}  // namespace u3cmos01230kpar3_writes_test
}  // namespace vantrel::test::cases
