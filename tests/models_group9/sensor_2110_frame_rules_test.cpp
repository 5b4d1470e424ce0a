// The frame rules of the chip 0x2110 sensor on the I/O-line board: the line
// a long exposure stretches to, truncating or rounding, the exposure's frame
// in lines and board clocks, and the precise frame-rate limits at the line
// lengths of every bandwidth, the long lines included.
#include <gtest/gtest.h>

#include "models/common/sensor_2110_frame_rules.h"

namespace vantrel::sensor2110 {
namespace sensor_2110_frame_rules_test {

constexpr auto kT = ExpoRounding::kTruncate;
constexpr auto kR = ExpoRounding::kRound;

TEST(Sensor2110FrameRules, ExpoLinesStretchesOnlyPastTheSpareLines) {
  // vbase 1256: n = 64,275 spare lines, X = n x 10^6, q = X / 324e6 =
  // 198.38 -> 198, at line 2108 d = 418,184.26 -> 418,184 both ways.
  const struct {
    const char* name;
    uint32_t micros, line;
    uint16_t vbase;
    ExpoRounding form;
    int32_t increment;
  } cases[] = {
      // t - d = -408,184: 0xFFFFFFFF - 408,184 / 198 = -1 - 2061.
      {"short exposure, negative", 10000, 2108, 1256, kT, -2062},
      // t = d: not above it, 0xFFFFFFFF - 0.
      {"exactly what the lines hold", 418184, 2108, 1256, kT, -1},
      // t - d = 581,816: 581,816 / 198 + 1 = 2938 + 1.
      {"one second, truncating", 1000000, 2108, 1256, kT, 2939},
      {"one second, rounding", 1000000, 2108, 1256, kR, 2939},
      // Line 2112: d = 418,977.78, truncated 418,977, rounded 418,978;
      // t - d = 198,000 -> 1000 + 1, or 197,999 -> 999 + 1.
      {"the forms part, truncating", 616977, 2112, 1256, kT, 1001},
      {"the forms part, rounding", 616977, 2112, 1256, kR, 1000},
      // 300 s: (300,000,000 - 418,184) / 198 + 1 = 1,513,039 + 1.
      {"300 s", 300000000, 2108, 1256, kT, 1513040},
      // vbase 0xFFFA: one spare line, q rounds to 0; the line stays.
      {"no spare lines", 1000000, 2108, 0xFFFA, kR, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.increment, ExpoLines(c.micros, c.line, c.vbase, c.form));
  }
}

TEST(Sensor2110FrameRules, ExposureProgramme) {
  const struct {
    const char* name;
    uint32_t micros, lineLength, precise;
    uint16_t vbase;
    ExpoRounding form;
    IoExposure want;
  } cases[] = {
      // 10 ms at 2108, 119.2 fps: P = 3.24e9 / 1192 / 2108 - 30 / 6.506 - 4
      // = 1280; the line stays 2108 (increment -2062); lines = 10,000 /
      // 6.506 = 1537 > P; VTS 1541; F = 2108 x 1541 / 12 = 270,702; x =
      // 270,000 clocks; A = 2108 x 4 / 12 = 702.67; E = 1537 >> 1.
      {"10 ms", 10000, 2108, 1192, 1256, kT, {270000, 2108, 1537, 1537, 1541, 270702, 702, 1054, 702, 768}},
      // 1 s: line 2108 + 2939 = 5047 -> 5048; lines = 10^6 / 15.580 =
      // 64,183; F = 5048 x 64,187 / 12 = 27,001,331.
      {"1 s, the line stretched",
       1000000,
       2108,
       1192,
       1256,
       kT,
       {27000000, 5048, 64183, 64183, 64187, 27001331, 1331, 2524, 1682, 32091}},
      // 300 s: line 2108 + 1,513,040 = 1,515,148; lines 64,152; the half
      // line clipped at 0x1FFFF / 2; the frame past 32 bits of clocks.
      {"300 s, the half line clipped",
       300000000,
       2108,
       1192,
       1256,
       kR,
       {8100000000, 1515148, 64152, 64152, 64156, 8100486257, 486257, 65535, 505049, 32076}},
      // 30 us at 6388 (33 %), 2.3 fps: the precise frame P = 3.24e9 / 23 /
      // 6388 - 30 / 19.716 - 4 = 22,046 rules; F = 6388 x 22,050 / 12.
      {"short exposure, slow precise rate",
       30,
       6388,
       23,
       636,
       kR,
       {810, 6388, 1, 22046, 22050, 11737950, 11737140, 3194, 2129, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IoExposure e = IoExposureOf(c.micros, c.lineLength, c.precise, c.vbase, c.form);
    EXPECT_EQ(c.want.clocks, e.clocks);
    EXPECT_EQ(c.want.line, e.line);
    EXPECT_EQ(c.want.lines, e.lines);
    EXPECT_EQ(c.want.frame, e.frame);
    EXPECT_EQ(c.want.vts, e.vts);
    EXPECT_EQ(c.want.period, e.period);
    EXPECT_EQ(c.want.idle, e.idle);
    EXPECT_EQ(c.want.halfLine, e.halfLine);
    EXPECT_EQ(c.want.fourLines, e.fourLines);
    EXPECT_EQ(c.want.exposure, e.exposure);
  }
}

TEST(Sensor2110FrameRules, FrameRateLimitsAtEveryLineLength) {
  // D = (line + 1620) x 10^6 / 3.24e9 in 64 bits; N = 1259 (full) or 640
  // (binned) + 30 / D; max = 3.24e9 / (line x N). In 32 bits the product
  // wraps from 2675 on and D falls to 0.
  const struct {
    uint32_t line;
    uint8_t res;
    uint32_t max, min;
  } cases[] = {
      {2108, 0, 1192, 23},  // D 1, N 1289; min 3.24e9 / (2108 x 65535) = 23.4
      {2108, 1, 2294, 23},  // N 670
      {2675, 0, 939, 18},   // the first line whose product passes 32 bits
      {3012, 0, 834, 16},   // 70 %: 2108 x 100 / 70 = 3011 -> 3012
      {3012, 1, 1605, 16},  // binned
      {4860, 0, 523, 10},   // D 2, N 1259 + 15
      {49440, 0, 51, 0},    // D 15, N 1261; min 0.99998 -> 0
      {65534, 0, 39, 0},    // D 20, N 1260
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.max, GetMaxFrameRate(c.line, c.res));
    EXPECT_EQ(c.min, GetMinFrameRate(c.line));
  }
}

}  // namespace sensor_2110_frame_rules_test
}  // namespace vantrel::sensor2110
