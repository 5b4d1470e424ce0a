// The writes of UCMOS05100KPF (0xF510), the colour 2592 x 1944 CMOS camera
// on USB 2.0 with a window in hardware, binned or skipped, read from its
// documentation apart from the model's code: 'S' a sensor register (8-bit
// numbers) written with request 0x0B, 'P' a wait. The speed is the sensor's
// PLL: 0x10 = 0x51, 0x11 = M << 8 | 1, 0x12 = P - 1, 30 ms, 0x10 = 0x53,
// with (M, P) = (24, 12), (20, 8), (24, 9), (24, 8), (20, 6), (28, 8), (16,
// 4) for speeds 0 to 6. Exposure register 9 = (t x C + R / 2) / R lines
// (0x08 = 0 first), at most 65535, with C = 24, 30, 32, 36, 40, 42, 48 by
// speed and R = 2 A + the window's width, A the line part of the mode: 468
// at full size; 1860 (binned) or 640 (skipped) at 2:1; 1680 or 500 at 4:1.
// A started camera is at speed 6, exposure 70 ms, gain 100 %, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos05100kpf_writes_test {

constexpr uint16_t k5100 = 0xF510;
const char kSuite[] = "Ucmos05100kpfWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start: the reset pulse, the start's PLL, 0x49.
Rows Program() {
  return {S(0x0D, 1), P(30), S(0x0D, 0),      P(30), S(0x10, 0x0051), S(0x11, 0x1001),
          S(0x12, 3), P(30), S(0x10, 0x0053), P(10), S(0x49, 0)};
}
Rows Pll(uint32_t m, uint32_t p) {
  return {S(0x10, 0x0051), S(0x11, m << 8 | 1), S(0x12, p - 1), P(30), S(0x10, 0x0053)};
}
// A window of w x h at (left, top) read k rows and columns a pixel (k = 1,
// 2, 4): rows from k top + 54 (66 at 2:1 and 4:1), columns from k left + 16
// (32), k h - 1 rows, k w - 1 columns, the read mode, the line part, 48.
Rows Window(uint32_t res, bool binned, uint32_t left, uint32_t top, uint32_t w, uint32_t h) {
  const uint32_t k = res == 0 ? 1 : res == 1 ? 2 : 4;
  const uint32_t mode = res == 0 ? 0 : res == 1 ? (binned ? 0x11 : 1) : (binned ? 0x33 : 3);
  const uint32_t part = res == 0 ? 468 : res == 1 ? (binned ? 1860 : 640) : (binned ? 1680 : 500);
  return {S(0x01, k * top + (res == 0 ? 54 : 66)),
          S(0x02, k * left + (res == 0 ? 16 : 32)),
          S(0x03, k * h - 1),
          S(0x04, k * w - 1),
          S(0x22, mode),
          S(0x23, mode),
          S(0x05, part),
          S(0x06, 48)};
}
Rows Lines(uint32_t lines) { return {S(0x08, 0), S(0x09, lines)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) { return {S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

Camera At(int64_t res, std::vector<Check> checks, std::vector<Step> more = {}) {
  return {k5100, Join<Step>({Started(res), more}), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start at 2:1, skipping: the program, the whole mode (line part
    // 640, width 1280), speed 6's PLL and the exposure: R = 1280 + 1280 =
    // 2560, 70 ms is (3,360,000 + 1280) / 2560 = 1313 lines. The stop: the
    // reset pulse.
    {kSuite,
     "StartStop",
     {{k5100,
       {Open(), Size(1)},
       {{"start",
         {Start(1)},
         Join<Row>({Program(), Window(1, false, 0, 0, 1280, 960), Pll(16, 4), Lines(1313)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1), P(10), S(0x0D, 0)}}},
       Reader::CmosFpga}}},
    // Each speed's PLL and clock at 2:1 skipping (R = 2560): speed 0 24 a
    // microsecond, (1,680,000 + 1280) / 2560 = 656 lines; speed 1 30, 820;
    // speed 2 32, 875; speed 3 36, 984; speed 4 40, 1094; speed 5 42, 1148.
    {kSuite,
     "Speed",
     {At(1, {{"speed 0", {Speed(0)}, Join<Row>({Pll(24, 12), Lines(656)})},
             {"speed 1", {Speed(1)}, Join<Row>({Pll(20, 8), Lines(820)})},
             {"speed 2", {Speed(2)}, Join<Row>({Pll(24, 9), Lines(875)})},
             {"speed 3", {Speed(3)}, Join<Row>({Pll(24, 8), Lines(984)})},
             {"speed 4", {Speed(4)}, Join<Row>({Pll(20, 6), Lines(1094)})},
             {"speed 5", {Speed(5)}, Join<Row>({Pll(28, 8), Lines(1148)})}})}},
    // The bin/skip switch writes the mode's read and line part at once and
    // the exposure again. At 4:1 binned: 0x33 and 1680, R = 3360 + 640 =
    // 4000: (3,360,000 + 2000) / 4000 = 840 lines, 1 ms (48,000 + 2000) /
    // 4000 = 12. At 2:1 binned: 0x11 and 1860, R = 3720 + 1280 = 5000:
    // (3,360,000 + 2500) / 5000 = 672 lines; skipped again 1 and 640, 1313.
    // (The host asks for no bin/skip switch at full size.)
    {kSuite,
     "BinSkip",
     {At(2, {{"binned", {Mode(0)}, Join<Row>({{S(0x22, 0x33), S(0x23, 0x33), S(0x05, 1680)}, Lines(840)})},
             {"1 ms", {ExpoTime(1000)}, Lines(12)}}),
      At(1, {{"binned", {Mode(0)}, Join<Row>({{S(0x22, 0x11), S(0x23, 0x11), S(0x05, 1860)}, Lines(672)})},
             {"skipped", {Mode(1)}, Join<Row>({{S(0x22, 1), S(0x23, 1), S(0x05, 640)}, Lines(1313)})}})}},
    // Windows: 640 x 480 at (100, 50) at 2:1 skipping: rows from 166,
    // columns from 232, 959 and 1279, R = 1280 + 640 = 1920: (3,360,000 +
    // 960) / 1920 = 1750 lines. 320 x 240 at (10, 20) at full size: 74, 26,
    // 239, 319, R = 936 + 320 = 1256: 2675 lines.
    {kSuite,
     "Window",
     {At(1, {{"2:1", {WriteRoi(100, 50, 740, 530)}, Join<Row>({Window(1, false, 100, 50, 640, 480), Lines(1750)})}}),
      At(0,
         {{"full size", {WriteRoi(10, 20, 330, 260)}, Join<Row>({Window(0, false, 10, 20, 320, 240), Lines(2675)})}})}},
    // Lines past 16 bits are held at 65535: a 64 x 64 window at full size
    // makes R = 936 + 64 = 1000; at 48 clocks 1,365,322 us is 65,535 lines,
    // one more microsecond 65,536, held (not wrapped to 0); 2 s 96,000.
    {kSuite,
     "LongestExposure",
     {At(0, {{"window", {WriteRoi(0, 0, 64, 64)}, Window(0, false, 0, 0, 64, 64), Match::Within},
             {"longest", {ExpoTime(1365322)}, Lines(65535)},
             {"one more", {ExpoTime(1365323)}, Lines(65535)},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)}})}},
    // q = x x 12 / 100: q from 8 to 63, q / 2 + 64 from 64 to 119, else 12;
    // 0x100 + the code of g, g x 141 / 100, g x 142 / 100, g. 100 %: 12, 16,
    // 17; 66 %: 7 (unity), 11, 11; 67 %: 8, 11, 11; 534 %: 64 (96), 90
    // (109), 90; 1000 %: 120 (unity), 169, 170.
    {kSuite,
     "Gain",
     {At(1, {{"100 %", {ExpoGain(100)}, Gains(0x10C, 0x110, 0x111)},
             {"66 %", {ExpoGain(66)}, Gains(0x10C, 0x10B, 0x10B)},
             {"67 %", {ExpoGain(67)}, Gains(0x108, 0x10B, 0x10B)},
             {"534 %", {ExpoGain(534)}, Gains(0x160, 0x16D, 0x16D)},
             {"1000 %", {ExpoGain(1000)}, Gains(0x10C, 0x10C, 0x10C)}})}},
    // The still from 2:1 to full size entering: 10 ms, the full mode, speed
    // 0's PLL, the exposure at speed 0: R = 936 + 2592 = 3528, (1,680,000 +
    // 1764) / 3528 = 476 lines; the restart 0x0B = 1. Leaving goes back to
    // the preview's 2:1 mode, its speed 6 and exposure.
    {kSuite,
     "Still",
     {At(1, {{"entering",
              {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, Window(0, false, 0, 0, 2592, 1944), Pll(24, 12), Lines(476), {S(0x0B, 1)}})},
             {"leaving",
              {StillResolution(0, 0, 0)},
              Join<Row>({{P(10)}, Window(1, false, 0, 0, 1280, 960), Pll(16, 4), Lines(1313), {S(0x0B, 1)}})}})}},
});

// Rows to even numbers (the top down, the bottom up); columns on a step of
// 2 at full size, 4 at 2:1, 8 at 4:1 (the left down, the right up past it).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{k5100, 0, {3, 5, 21, 9}, {2, 4, 22, 10}},
                                    {k5100, 1, {3, 5, 21, 9}, {0, 4, 24, 10}},
                                    {k5100, 2, {3, 5, 21, 9}, {0, 4, 24, 10}},
                                    {k5100, 2, {8, 4, 64, 10}, {8, 4, 64, 10}}}}});

}  // namespace ucmos05100kpf_writes_test
}  // namespace vantrel::test::cases
