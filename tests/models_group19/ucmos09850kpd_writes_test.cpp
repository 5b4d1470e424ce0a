// The writes of UCMOS09850KPD, the colour 3584 x 2748 CMOS camera on USB 2.0
// (0x1188), read from its documentation apart from the model's code: 'S' a
// sensor register written with request 0x0B, 'P' a wait. The pixel clock
// counts 72 a microsecond at every speed; lines = (t x 72 + L / 2) / L with
// L the line length (0x300C), doubled at the binned resolutions while the
// bin/skip mode is 0. The window (0x0344 to 0x034E, 0x3040, 0x3016, the
// frame length 0x300A) goes inside the hold 0x0104; the line length follows
// the window's width and the speed. A started camera is at speed 5,
// exposure 300 ms, gain 100 %, skipping (bin/skip mode 1). 'Q' a transfer
// of a register read.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos09850kpd_writes_test {

constexpr uint16_t kKpd = 0x1188;
const char kSuite[] = "Ucmos09850kpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0), Q(0), P(30)}; }

// The start-up's two tables: the clock (multiplier 48) inside the hold and
// 20 ms, then the analogue rows and the stream on.
Rows Program() {
  return {S(0x0100, 0),      S(0x0104, 0x0100), S(0x0300, 4),      S(0x0302, 1),     S(0x0308, 8),
          S(0x030A, 1),      S(0x0304, 4),      S(0x0306, 48),     S(0x0104, 0),     P(20),
          S(0x31AE, 0x0301), S(0x3064, 0x0805), S(0x3170, 0x0071), S(0x301A, 0x10DE)};
}
// A window at resolution 0 of w x h at (left, top): x from left + 72 to
// w + left + 71, y from top + 8 to h + top + 7, read mode 0x0041, row mode
// 0x0121, frame length h + 143; then the line length and the hold released.
Rows Window0(uint32_t left, uint32_t top, uint32_t w, uint32_t h, uint32_t line) {
  return {S(0x0104, 0x0100),
          S(0x0344, left + 72),
          S(0x0348, w + left + 71),
          S(0x0346, top + 8),
          S(0x034A, h + top + 7),
          S(0x3040, 0x0041),
          S(0x3016, 0x0121),
          S(0x0400, 0),
          S(0x0404, 0x0010),
          S(0x034C, w),
          S(0x034E, h),
          S(0x300A, h + 143),
          S(0x300C, line),
          S(0x0104, 0)};
}
// The same at resolution 1: 2 left + 80 to 2w + 2 left + 77, 2 top + 16 to
// 2h + 2 top + 13, frame length h + 226; read mode 0x04C3 and row mode
// 0x0222 binned (mode 0), else 0x00C3 and 0x0121.
Rows Window1(uint32_t left, uint32_t top, uint32_t w, uint32_t h, uint32_t line, bool binned) {
  return {S(0x0104, 0x0100),
          S(0x0344, 2 * left + 80),
          S(0x0348, 2 * w + 2 * left + 77),
          S(0x0346, 2 * top + 16),
          S(0x034A, 2 * h + 2 * top + 13),
          S(0x3040, binned ? 0x04C3 : 0x00C3),
          S(0x3016, binned ? 0x0222 : 0x0121),
          S(0x0400, 0),
          S(0x0404, 0x0010),
          S(0x034C, w),
          S(0x034E, h),
          S(0x300A, h + 226),
          S(0x300C, line),
          S(0x0104, 0)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The four gains inside the hold: g, g x 115 / 100, g x 158 / 100, g.
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpd, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start at resolution 0: the tables, then the whole frame's window
    // (3584 x 2748; line 2 x 3584 + 440 = 7608 at speed 5, above 1648 and
    // 3584 / 2 + 1134 = 2926) and the exposure again: 300 ms is
    // (21,600,000 + 3804) / 7608 = 2839 lines. At resolution 1, skipping,
    // the frame is 1792 x 1374, the line 2 x 1792 + 416 = 4000 (above 1134
    // and 1792 / 2 + 1648 = 2544): (21,600,000 + 2000) / 4000 = 5400 lines.
    {kSuite,
     "Start",
     {{kKpd,
       {Open(), Size(0)},
       {{"full", {Start(0)}, Join<Row>({Program(), Window0(0, 0, 3584, 2748, 7608), Lines(2839)}), Match::Within}},
       Reader::CmosFpga},
      {kKpd,
       {Open(), Size(1)},
       {{"skipped",
         {Start(1)},
         Join<Row>({Program(), Window1(0, 0, 1792, 1374, 4000, false), Lines(5400)}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing clock row ends the start with its failure.
      {kKpd,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x0306, 1), Returns(kFailed, Start(0))}, {S(0x0304, 4)}, Match::Ending}},
       Reader::CmosFpga}}},
    // A sensor whose identifier reads fail (every request for register 0):
    // five misses 30 ms apart, then reads without a pause until 2 s have
    // passed; the start fails with 0x8007001F and programs nothing.
    {kSuite,
     "SilentSensor",
     {{kKpd,
       {Open(), Size(0)},
       {{"no identifier",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), {Q(0), Q(0), Q(0), Q(0)}}),
         Match::Leading}},
       Reader::CmosFpga}}},
    // L = 7608 at resolution 0: 10 ms is (720,000 + 3804) / 7608 = 95
    // lines; 0 us 0 lines. At resolution 1 L = 4000: skipping, 10 ms is
    // (720,000 + 2000) / 4000 = 180 lines; binned (mode 0, the line not yet
    // rewritten) L doubles to 8000: 10 ms is 90 lines (90.5 truncated), 2 s
    // 18,000. Counts past 16 bits hold at 65535.
    {kSuite,
     "Exposure",
     {At(0, {{"10 ms", {ExpoTime(10000)}, Lines(95)}, {"none", {ExpoTime(0)}, Lines(0)}}),
      At(1, {{"10 ms skipped", {ExpoTime(10000)}, Lines(180)},
             {"10 ms binned", {Mode(0), Clear(), ExpoTime(10000)}, Lines(90)},
             {"2 s binned", {ExpoTime(2000000)}, Lines(18000)}}),
      // At resolution 2 the started line is 2096 (the width's 896 / 2 +
      // 1648 over speed 5's 2 x 896 + 208): 2 s is 68,702 lines, more than
      // the 16-bit register holds, so it takes 65535 rather than the low
      // bits' 3166 (a 45 ms exposure).
      At(2, {{"2 s held", {ExpoTime(2000000)}, Lines(65535)}})}},
    // The banded code of v = g x 105 / 100: 0x1000 + v below 127, 0x1080 +
    // v / 2 below 254, 0x1180 + v / 4 below 508. 100 %: 105 (0x1069), 115 %
    // 120 (0x1078), 158 % 165 (0x10D2). 300 %: 315 (0x11CE), 345 % 362
    // (0x11DA), 474 % 497 (0x11FC).
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)},
             {"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)}})}},
    // Windows at resolution 0. 640 x 480 at (100, 50), speed 5: line 2 x 640
    // + 440 = 1720, 300 ms (21,600,000 + 860) / 1720 = 12,558 lines. 100 x
    // 100 at speed 5: 640 raised to 1648 (above 100 / 2 + 1134 = 1184):
    // (21,600,000 + 824) / 1648 = 13,107. At speed 0 640 x 480 takes 2 x 640
    // + 3000 = 4280, (21,600,000 + 2140) / 4280 = 5047.
    {kSuite,
     "Window",
     {At(0, {{"640 x 480", {WriteRoi(100, 50, 740, 530)}, Join<Row>({Window0(100, 50, 640, 480, 1720), Lines(12558)})},
             {"shortest line", {WriteRoi(0, 0, 100, 100)}, Join<Row>({Window0(0, 0, 100, 100, 1648), Lines(13107)})},
             {"speed 0",
              {Speed(0), Clear(), WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window0(100, 50, 640, 480, 4280), Lines(5047)})}}),
      // Resolution 1 binned, 640 x 480 at (100, 50): 2 x 640 + 416 = 1696
      // raised to 640 / 2 + 1632 = 1952, doubled 3904 for the exposure:
      // (21,600,000 + 1952) / 3904 = 5533.
      At(1, {{"binned",
              {Mode(0), Clear(), WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window1(100, 50, 640, 480, 1952, true), Lines(5533)})}})}},
    // A still at resolution 0 from resolution 1 binned: the camera object
    // names the still's resolution both times, and leaving goes back to the
    // preview's, so the still's line 10168 counts doubled, 20336: 10 ms is
    // (720,000 + 10168) / 20336 = 35 lines (71 at resolution 0).
    {kSuite,
     "Still",
     {At(1, {{"back at the preview",
              {Mode(0), StillResolution(0, 1, 0), StillResolution(0, 0, 0), Clear(), ExpoTime(10000)},
              Lines(35)}})}},
});

}  // namespace ucmos09850kpd_writes_test
}  // namespace vantrel::test::cases
