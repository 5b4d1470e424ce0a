// MTR3CMOS06290KPA's second board revision read from its documentation,
// apart from the model's code: the speed a share of the bandwidth, the
// precise frame rate stretching the frame, the frame memory's slots on
// boards above FPGA version 0x0607 (version word 0x0700 here unless a case
// says otherwise), RGB888 from the board, hardware sharpening and denoise.
// The USB 3 row of the first variant, 8-bit samples and the default
// exposure of 10 ms; the line 340 clocks of 43.2 MHz at full bandwidth.
// Sensor registers go through the board's I2C master ('S'), board
// registers alone or in a pair list ('B', 'L' at a list's end).
#include "models_group7/frame_slot_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos06290kpar2_writes_test {

constexpr uint16_t kUsb3 = 0x134B, kRgb = 0x15D5, kUsb2 = 0x134C;
const char kSuite[] = "Mtr3cmos06290kpar2Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kListEnd = {'L', 0, 0};
constexpr Row kFifoReset = {'R', 0, 0};

// Held: SHS in 0x3034-0x3036; then the board's VMAX, high and low word.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1), S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),
          S(0x3007, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}

// The window as the monochrome sibling writes it: the sensor's window at s
// times the size (s = 2 binned), the board's crop w / 4, h, 0, 20 full or
// 10 binned.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t s) {
  const uint16_t left = s * x, top = 4096 - s * y, sw = s * w + 32, sh = s * h + 16;
  return {S(0x31A5, 1),           S(0x31A4, 1),
          S(0x319C, left & 0xFF), S(0x319D, left >> 8),
          S(0x31A0, top & 0xFF),  S(0x31A1, top >> 8),
          S(0x319E, sw & 0xFF),   S(0x319F, sw >> 8),
          S(0x31A2, sh & 0xFF),   S(0x31A3, sh >> 8),
          B(0xA200, w / 4),       B(0xA400, h),
          B(0xA600, 0),           B(0xA800, s == 1 ? 20 : 10)};
}

// The frame memory above version 0x0607 (frame_slot_rows.h).
using frameslotrows::Memory;
const Rows kFlush = {B(0xB200, 1), kFifoReset, P(30), B(0xB200, 0)};

// The Part's frame memory of 3072 x 2048 at 8 bits: F = 6,295,552, N = 80.
const Rows kMemoryFull = {B(0x1FB6, 80), B(0x1FB8, 0x1000), B(0x1FBA, 0x60), B(0x1FBC, 0), B(0x1FBE, 0x1E05),
                          kListEnd,      B(0x1F5A, 0x0400), B(0x1F5C, 6144), B(0x1F5E, 0)};

// The table B of the colour sibling (without the black level's pairs).
const Rows kTableB = {S(0x3004, 0x00), S(0x3059, 0x00), S(0x3066, 0x06), S(0x301B, 0x1E), S(0x300D, 0x00),
                      S(0x3059, 0x00), S(0x300E, 0x00), S(0x300F, 0x01), S(0x3010, 0x00), S(0x3101, 0x30)};

// (After 50 ms) the standby, the board's mode 2, 10 ms, the fixed set-up
// (not known here: its 5 ms pauses stay), the depth, table B, the mode's
// binning, window and frame memory (flushed), the restart, RGB output off,
// the board's mode, the gate, the processor (phase 4, demosaic 4), 0xEE00.
const Rows kStartFull =
    Join<Row>({{S(0x3009, 1), P(20), B(0x2000, 2), P(10), P(10), B(0x0200, 0)},
               kTableB,
               {B(0xAA00, 0)},
               Window(3072, 2048, 0, 0, 1),
               kMemoryFull,
               kFlush,
               {S(0x3000, 6), P(5), S(0x3000, 0), P(25), B(0x1F01, 0), B(0x2000, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF),
                B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});

Camera Started(uint16_t pid, std::vector<Step> more, std::vector<Check> checks, std::vector<Step> after = {}) {
  return StartedWith(pid, 0, std::move(more), std::move(checks), std::move(after));
}
// Started, then the full bandwidth applied (the line 340) and the highest
// precise rate, 60.2 frames a second (432,000,000 / (2108 x 340) = 602).
const std::vector<Step> kAtFullBandwidth = {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 602)};
constexpr int64_t k10 = NX_PIXELFORMAT_RAW10, kRgb888 = NX_PIXELFORMAT_RGB888;

const bool kAdded = AddCases({
    {kSuite,
     "StartUpFull",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartFull, Match::Within}}, Reader::SonyPairs}}},
    {kSuite,
     "Bandwidth",
     {Started(kUsb3, {},
              {// The line 340 x 100 / p, the frame memory laid out first;
               // without the apply flag nothing more.
               {"100 %", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 340)}})},
               {"10 %", {Bandwidth(10, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 3400)}})},
               // 340 x 100 / 7 = 4857, odd: 4858.
               {"7 %", {Bandwidth(7, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 4858)}})}}),
      // RGB888 from the board: the line tripled, 1020 x 100 / 7 = 14571 made
      // even; three bytes a pixel in the frame memory (26 slots).
      Started(kRgb, {Option(NX_OPTION_PIXEL_FORMAT, kRgb888)},
              {{"7 % in RGB888", {Bandwidth(7, 0)}, Join<Row>({Memory(3072, 2048, 1, 3), {B(0x8000, 14572)}})}}),
      // The slow link's 3000 clocks in the full frame.
      Started(kUsb2, {}, {{"slow link", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 3000)}})}})}},
    {kSuite,
     "PreciseRate",
     {Started(kUsb3, {},
              {// The limits at the full bandwidth's line: 432,000,000 /
               // (2108 x 340) and 432,000,000 / (340 x 131,070) + 1.
               {"limits", {MaxFrameRate(602), MinFrameRate(10)}, {}},
               // 10 ms is trunc(1270.6 + 0.5) = 1271 lines; at 30.0 frames a
               // second 432,000,000 / 102,000 = 4235 lines.
               {"30 fps", {Option(NX_OPTION_PRECISE_FRAMERATE, 300)}, Exposure(4235 - 1271, 4235)},
               // At 60.2: 432,000,000 / (340 x 602) = 2110 lines outgrow 2108.
               {"highest", {Option(NX_OPTION_PRECISE_FRAMERATE, 602)}, Exposure(2110 - 1271, 2110)},
               // An exposure past the frame: SHS 8, the frame 8 lines longer.
               {"past the frame", {ExpoTime(200000)}, Exposure(8, 25412 + 8)}},
              {Bandwidth(100, 0)})}},
    {kSuite,
     "Window",
     {Started(kUsb3, {},
              {// 1000 x 400 at 16, 100: the window, its frame memory (F =
               // 404,096: 1266 slots), flushed; then the bandwidth again
               // (its frame 460) and the exposure at 60.2 frames a second.
               {"1000 x 400",
                {WriteRoi(16, 100, 1016, 500)},
                Join<Row>({Window(1000, 400, 16, 100, 1),
                           Memory(1000, 400),
                           kFlush,
                           Memory(1000, 400),
                           {B(0x8000, 340)},
                           Exposure(2110 - 1271, 2110)}),
                Match::Within}},
              kAtFullBandwidth)}},
    {kSuite,
     "Formats",
     {// 10-bit samples: the depth, the bandwidth (two bytes a pixel, the
      // line 680; the fastest rate 301: 2110 lines, 635 exposed), the FIFO
      // reset, 30 ms, the memory flushed, 5 ms.
      Started(kUsb3, {},
              {{"RAW10",
                {PixelFormat(k10)},
                Join<Row>({{B(0x0200, 1), B(0x1F01, 0)},
                           Memory(3072, 2048, 2),
                           {B(0x8000, 680)},
                           Exposure(2110 - 635, 2110),
                           {kFifoReset, P(30)},
                           kFlush,
                           {P(5)}})},
               // The depth's switch: the same from the bandwidth on.
               {"depth",
                {HighBitDepth(1)},
                Join<Row>({{B(0x0200, 1)},
                           Memory(3072, 2048, 2),
                           {B(0x8000, 680)},
                           Exposure(2110 - 635, 2110),
                           {kFifoReset, P(30)},
                           kFlush,
                           {P(5)}})}},
              kAtFullBandwidth),
      // RGB888: 8-bit samples, the board's RGB output on, the line tripled
      // (the fastest rate 200: 2117 lines, 424 exposed).
      Started(kRgb, {},
              {{"RGB888",
                {PixelFormat(kRgb888)},
                Join<Row>({{B(0x0200, 0), B(0x1F01, 1)},
                           Memory(3072, 2048, 1, 3),
                           {B(0x8000, 1020)},
                           Exposure(2117 - 424, 2117),
                           {kFifoReset, P(30)},
                           kFlush,
                           {P(5)}})}},
              kAtFullBandwidth)}},
    {kSuite,
     "FrameMemoryByVersion",
     {Started(
         kUsb3, {},
         {// 0x0500 to 0x0607: a row's 1024-byte packets (three, none
          // past them) and the frame's; below 0x0500 512-byte ones.
          {"0x0607", {FpgaVersion(0x0607), Bandwidth(100, 0)}, {B(0x5C00, 3), B(0x5E00, 6144), B(0x8000, 340)}},
          {"0x0500", {FpgaVersion(0x0500), Bandwidth(100, 0)}, {B(0x5C00, 3), B(0x5E00, 6144), B(0x8000, 340)}},
          {"0x04FF", {FpgaVersion(0x04FF), Bandwidth(100, 0)}, {B(0x5C00, 6), B(0x5E00, 12288), B(0x8000, 340)}},
          {"0x0608", {FpgaVersion(0x0608), Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x8000, 340)}})},
          // In real time the memory keeps no slots.
          {"real time",
           {Realtime(1), Bandwidth(100, 0)},
           Join<Row>(
               {{B(0xB000, 1), B(0x1FB6, 0)}, Rows(kMemoryFull.begin() + 1, kMemoryFull.end()), {B(0x8000, 340)}})}})}},
    {kSuite,
     "Filters",
     {Started(kUsb3, {},
              {// Strength 300: a fifteenth below 0x0607, itself from it.
               {"sharpen below 0x0607", {FpgaVersion(0x0606), Sharpen(300)}, {B(0xBC00, 20), B(0xBD00, 20)}},
               {"sharpen at 0x0607", {FpgaVersion(0x0607), Sharpen(300)}, {B(0xBC00, 300), B(0xBD00, 300)}},
               // Level 50: widths 6 and 2; A = 15, 14, 14, 13, 12, 10, 9, 7,
               // 6, 4, 3 and A13 = 1, the rest 0; K0, K1, K6, K10, K11, K12
               // = 15, 13, 11, 9, 8, 5; the level last, one pair list.
               {"denoise 50", {Denoise(50)}, {B(0x3000, 15), B(0x9100, 14), B(0x9200, 14), B(0x9300, 13), B(0x9400, 12),
                                              B(0x9500, 10), B(0x9600, 9),  B(0x9700, 7),  B(0x9800, 6),  B(0x9900, 4),
                                              B(0x9A00, 3),  B(0x9B00, 1),  B(0x9C00, 0),  B(0x9D00, 0),  B(0x9E00, 0),
                                              B(0x9F00, 0),  B(0xC300, 0),  B(0xC100, 0),  B(0xC200, 0),  B(0xB300, 0),
                                              B(0xC400, 0),  B(0xB500, 0),  B(0xC600, 15), B(0xB700, 13), B(0xB800, 11),
                                              B(0xB900, 9),  B(0xBA00, 8),  B(0xBB00, 5),  B(0xC500, 50), kListEnd}},
               // Hardware denoise and sharpening, whatever the board.
               {"capabilities", {Caps(0x28)}, {}}})}},
    {kSuite,
     "Still",
     {Started(kUsb3, {},
              {{"to binned",
                {StillResolution(1, 1, 0)},
                Join<Row>({{B(0x0A00, 0), B(0x0A00, 0), P(10), B(0xAA00, 1), B(0xAC00, 1)},
                           Window(1536, 1024, 0, 0, 2),
                           Memory(1536, 1024),
                           kFlush,
                           {B(0x2000, 1), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})}})}},
    {kSuite, "Stop", {Started(kUsb3, {}, {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x3009, 1), P(20)}}})}},
});

}  // namespace mtr3cmos06290kpar2_writes_test
}  // namespace vantrel::test::cases
