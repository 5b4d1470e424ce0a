// The writes of UCMOS09850KPE, the colour 3584 x 2748 CMOS camera on USB 2.0
// (0xA010), read from its documentation apart from the model's code: 'S' a
// sensor register written with request 0x0B, 'P' a wait, 'Q' a transfer of
// a register read. Lines are counted at 96 clocks a microsecond: (t x 96 +
// L / 2) / L with L the line length (0x300C), doubled at the binned
// resolutions while the bin/skip mode is 0, at most 65535. The window
// (0x0344 to 0x034E, 0x3040, 0x3016, the frame length 0x300A) goes inside
// the hold 0x0104; the line length is 2 W + K by speed and resolution with
// floors. A started camera is at speed 5, exposure 300 ms, gain 100 %,
// skipping (bin/skip mode 1).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos09850kpe_writes_test {

constexpr uint16_t kKpe = 0xA010;
const char kSuite[] = "Ucmos09850kpeWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0), Q(0), P(30)}; }

// The sensor identified, reset 100 ms, its clock (multiplier 24) inside the
// hold and 20 ms, then the analogue rows and the stream on.
Rows Program() {
  return {Q(0),
          S(0x0103, 0x0100),
          P(100),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          S(0x0300, 6),
          S(0x0302, 1),
          S(0x0308, 12),
          S(0x030A, 1),
          S(0x0304, 1),
          S(0x0306, 24),
          S(0x0104, 0),
          P(20),
          S(0x31AE, 0x0301),
          S(0x3064, 0x0805),
          S(0x3170, 0x0071),
          S(0x301A, 0x10DE)};
}
// A window of w x h at (left, top) read k rows and columns a pixel (k = 1,
// 2, 4 by resolution), its frame length h + beyond.
struct Frame {
  uint32_t xStart, xEnd, yStart, yEnd, readMode, rowMode, beyond;
};
// Resolution 0: x left + 72 to left + w + 71, y top + 8 to top + h + 7,
// 0x0041, 0x0121, frame h + 143. Resolution 1: 2 left + 80 to 2 left + 2 w +
// 77, 2 top + 16 to 2 top + 2 h + 13, 0x04C3 and 0x0222 binned (else
// 0x00C3, 0x0121), h + 226. Resolution 2: 4 left + 80 to 4 left + 4 w + 73,
// 4 top + 12 to 4 top + 4 h + 5, 0x05C7 and 0x0222 binned (else 0x01C7,
// 0x0121), h + 216.
Frame FrameOf(uint32_t res, bool binned, uint32_t left, uint32_t top, uint32_t w, uint32_t h) {
  if (res == 0) return {left + 72, left + w + 71, top + 8, top + h + 7, 0x0041, 0x0121, h + 143};
  if (res == 1)
    return {2 * left + 80,
            2 * left + 2 * w + 77,
            2 * top + 16,
            2 * top + 2 * h + 13,
            binned ? 0x04C3u : 0x00C3u,
            binned ? 0x0222u : 0x0121u,
            h + 226};
  return {4 * left + 80,
          4 * left + 4 * w + 73,
          4 * top + 12,
          4 * top + 4 * h + 5,
          binned ? 0x05C7u : 0x01C7u,
          binned ? 0x0222u : 0x0121u,
          h + 216};
}
Rows Window(uint32_t res, bool binned, uint32_t left, uint32_t top, uint32_t w, uint32_t h, uint32_t line) {
  const Frame f = FrameOf(res, binned, left, top, w, h);
  return {S(0x0104, 0x0100),     S(0x0344, f.xStart),  S(0x0348, f.xEnd), S(0x0346, f.yStart), S(0x034A, f.yEnd),
          S(0x3040, f.readMode), S(0x3016, f.rowMode), S(0x0400, 0),      S(0x0404, 0x0010),   S(0x034C, w),
          S(0x034E, h),          S(0x300A, f.beyond),  S(0x300C, line),   S(0x0104, 0)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The four gains inside the hold: code(g), code(g x 115 / 100),
// code(g x 158 / 100), code(g).
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(int64_t res, std::vector<Check> checks, std::vector<Step> more = {}) {
  return {kKpe, Join<Step>({Started(res), more}), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start at resolution 0: the program, the whole frame's window
    // (line 2 x 3584 + 1832 = 9000 at speed 5, above 1648 and 3584 / 2 +
    // 1134) and the exposure again: 300 ms is (28,800,000 + 4500) / 9000 =
    // 3200 lines. At resolution 2, skipping: 896 x 684, line 2 x 896 + 1208
    // = 3000 (the floor 896 / 2 + 1648 = 2096 below it), (28,800,000 +
    // 1500) / 3000 = 9600 lines. The stop: the software reset, 100 ms.
    {kSuite,
     "StartStop",
     {{kKpe,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({Program(), Window(0, false, 0, 0, 3584, 2748, 9000), Lines(3200)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}},
       Reader::CmosFpga},
      {kKpe,
       {Open(), Size(2)},
       {{"skipped",
         {Start(2)},
         Join<Row>({Program(), Window(2, false, 0, 0, 896, 684, 3000), Lines(9600)}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing clock row ends the start with its failure.
      {kKpe,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x0306, 1), Returns(kFailed, Start(0))}, {S(0x0304, 1)}, Match::Ending}},
       Reader::CmosFpga}}},
    // A sensor whose identifier reads fail: five misses 30 ms apart, then
    // reads without a pause until 2 s have passed; the start fails with
    // 0x8007001F and programs nothing.
    {kSuite,
     "SilentSensor",
     {{kKpe,
       {Open(), Size(0)},
       {{"no identifier",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), {Q(0), Q(0), Q(0), Q(0)}}),
         Match::Leading}},
       Reader::CmosFpga}}},
    // Windows, line lengths and their floors. Resolution 1 binned, 640 x
    // 480 at (100, 50), speed 5: 2 x 640 + 916 = 2196 (above 1132 and 640 /
    // 2 + 1632), doubled 4392 for the exposure: (28,800,000 + 2196) / 4392
    // = 6557. 64 x 64 skipping: 128 + 916 = 1044 raised to 1134, then to 32
    // + 1648 = 1680: (28,800,000 + 840) / 1680 = 17,143; binned: raised to
    // 1132, then 32 + 1632 = 1664, doubled 3328: (28,800,000 + 1664) / 3328
    // = 8654. Speed 0 at resolution 0, 640 x 480: 1280 + 6000 = 7280,
    // (28,800,000 + 3640) / 7280 = 3956.
    {kSuite,
     "Window",
     {At(1, {{"binned",
              {Mode(0), Clear(), WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window(1, true, 100, 50, 640, 480, 2196), Lines(6557)})}}),
      At(1,
         {{"skipped floor", {WriteRoi(0, 0, 64, 64)}, Join<Row>({Window(1, false, 0, 0, 64, 64, 1680), Lines(17143)})},
          {"binned floor",
           {Mode(0), Clear(), WriteRoi(0, 0, 64, 64)},
           Join<Row>({Window(1, true, 0, 0, 64, 64, 1664), Lines(8654)})}}),
      At(0, {{"speed 0",
              {Speed(0), Clear(), WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window(0, false, 100, 50, 640, 480, 7280), Lines(3956)})}})}},
    // Lines past 16 bits are held at 65535: a 64 x 64 window at resolution
    // 0, speed 5, has the line 128 + 1832 = 1960; 2 s is (192,000,000 + 980)
    // / 1960 = 97,959 lines, held (not 97,959 - 65,536 = 32,423); 1.337 s
    // is (128,352,000 + 980) / 1960 = 65,486.
    {kSuite,
     "LongestExposure",
     {At(0, {{"window", {WriteRoi(0, 0, 64, 64)}, Window(0, false, 0, 0, 64, 64, 1960), Match::Within},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)},
             {"1.337 s", {ExpoTime(1337000)}, Lines(65486)},
             {"none", {ExpoTime(0)}, Lines(0)}})}},
    // The banded code of b = g x 105 / 100: 0x1000 + b below 127, 0x2000 +
    // b / 2 below 254, 0x3000 + b / 3 below 381, 0x4000 + b / 4 below 508,
    // 0x5000 + b / 5 below 635, 0x6000 + b / 6 below 762, 0x7000 + b / 7
    // below 889, else 0x0069. 100 %: 105, 115 % 120, 158 % 165 (0x2052);
    // 300 %: 315 (0x3069), 345 % 362 (0x3078), 474 % 497 (0x407C); 600 %:
    // 630 (0x507E), 690 % 724 (0x6078), 948 % 995 (0x0069); 800 %: 840
    // (0x7078).
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x2052)},
             {"300 %", {ExpoGain(300)}, Gains(0x3069, 0x3078, 0x407C)},
             {"600 %", {ExpoGain(600)}, Gains(0x507E, 0x6078, 0x0069)},
             {"800 %", {ExpoGain(800)}, Gains(0x7078, 0x0069, 0x0069)}})}},
    // The still at resolution 0 entering: the whole frame (line 13168) at
    // once, 5 ms, the exposure again: (28,800,000 + 6584) / 13168 = 2187
    // lines; 30 ms and the stream on. At resolution 1 binned: 0x04C3,
    // 0x0222, line 8584 doubled 17168: (28,800,000 + 8584) / 17168 = 1678.
    // Leaving leaves the window to the next frame. The camera object names
    // the still's resolution both times: leaving goes back to the
    // preview's, so at resolution 1 binned the still's line 13168 counts
    // doubled, 26336: 10 ms is (960,000 + 13168) / 26336 = 36 lines (73 at
    // resolution 0).
    {kSuite,
     "Still",
     {At(2, {{"entering",
              {StillResolution(0, 1, 0)},
              {P(10), S(0x0104, 0x0100), S(0x0344, 72), S(0x0348, 3655), S(0x0346, 8), S(0x034A, 2755),
               S(0x3040, 0x0041), S(0x3016, 0x0121), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 3584), S(0x034E, 2748),
               S(0x300C, 13168), S(0x300A, 2891), S(0x0104, 0), P(5), S(0x3012, 2187), P(30), S(0x301A, 0x10DE)}},
             {"leaving", {StillResolution(2, 0, 0)}, {P(10), P(30), S(0x301A, 0x10DE)}}}),
      At(2,
         {{"binned",
           {StillResolution(1, 1, 0)},
           {P(10), S(0x0104, 0x0100), S(0x0344, 80), S(0x0348, 3661), S(0x0346, 16), S(0x034A, 2761), S(0x3040, 0x04C3),
            S(0x3016, 0x0222), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 1792), S(0x034E, 1374), S(0x300C, 8584),
            S(0x300A, 1600), S(0x0104, 0), P(5), S(0x3012, 1678), P(30), S(0x301A, 0x10DE)}}},
         {Mode(0)}),
      At(1,
         {{"back at the preview",
           {StillResolution(0, 1, 0), StillResolution(0, 0, 0), Clear(), ExpoTime(10000)},
           Lines(36)}},
         {Mode(0)})}},
});

}  // namespace ucmos09850kpe_writes_test
}  // namespace vantrel::test::cases
