/*
 * Checks the builders of the pipeline's look-up tables, the colour matrix, the rectangle
 * conversions and the temperature/tint conversions against worked numbers. The tests share no
 * state: each hands caller-owned arrays to the function under test and reads single entries back.
 * Several tests refill one array in successive calls, so the checks on a setting must stay between
 * its call and the next. Many expected values depend on truncation, clamping or the order of
 * stages, so a change of rounding shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pipeline/core/temp_tint.h"
#include "pipeline/core/tone_tables.h"

namespace vantrel::pl {
namespace {

// An 8-bit table with no final curve (null). Contrast 0, brightness 0 and gamma 100 are neutral,
// so a test can vary one setting at a time.
std::vector<uint8_t> Lut8(uint8_t mode, int contrast, int brightness, int gamma) {
  std::vector<uint8_t> t(256);
  CalcLut<uint8_t>(t.data(), 8, mode, contrast, brightness, gamma, nullptr);
  return t;
}

TEST(CalcLut, NeutralSettingsGiveTheIdentityAtEveryDepth) {
  for (uint8_t depth : {8, 10, 12, 16}) {
    std::vector<uint16_t> t(size_t{1} << depth);
    CalcLut<uint16_t>(t.data(), depth, 0, 0, 0, 100, nullptr);
    for (size_t i = 0; i < t.size(); ++i) ASSERT_EQ(t[i], i) << "depth " << int(depth);
  }
}

TEST(CalcLut, ContrastBrightnessAndGammaStages) {
  const auto c0 = Lut8(0, 255, 0, 100);  // clamp(2i - 128)
  EXPECT_EQ(c0[64], 0);
  EXPECT_EQ(c0[65], 2);
  EXPECT_EQ(c0[192], 255);
  const auto c1 = Lut8(1, 100, 0, 100);
  EXPECT_EQ(c1[0], 0);
  EXPECT_EQ(c1[255], 205);
  for (uint8_t v : Lut8(0, 0, -255, 100)) EXPECT_EQ(v, 0);
  const auto b100 = Lut8(0, 0, 100, 100);
  EXPECT_EQ(b100[155], 255);
  EXPECT_EQ(b100[100], 164);               // trunc((255/155 - 1) x 100 + 100)
  const auto b255 = Lut8(0, 0, 255, 100);  // infinite factor: 0 stays 0, the rest max
  EXPECT_EQ(b255[0], 0);
  EXPECT_EQ(b255[1], 255);
  // Gamma 200 squares the normalised value: (128/255)^2 x 255 = 64.25, truncated to 64.
  EXPECT_EQ(Lut8(0, 0, 0, 200)[128], 64);
  // The curve is applied last.
  std::vector<uint8_t> curve(256), out(256);
  for (int i = 0; i < 256; ++i) curve[i] = static_cast<uint8_t>(255 - i);
  // The order shows in the number: gamma first gives 64 and then 191, while inverting first would
  // give 127 and then 63.
  CalcLut<uint8_t>(out.data(), 8, 0, 0, 0, 200, curve.data());
  EXPECT_EQ(out[128], 255 - 64);
}

TEST(Curves, ComputedCurveAndFixedCurveForms) {
  uint8_t c8[256];
  CalcToneCurve(0.5, 1, 1, c8);
  EXPECT_EQ(c8[16], 43);
  EXPECT_EQ(c8[64], 134);
  EXPECT_EQ(c8[128], 199);
  EXPECT_EQ(c8[192], 234);
  EXPECT_EQ(c8[255], 255);
  std::vector<uint16_t> c12(4096);
  CalcToneCurve(0.5, 1, 1, 12, c12.data());
  EXPECT_EQ(c12[4095], 4095);
  EXPECT_TRUE(std::is_sorted(c12.begin(), c12.end()));

  const uint16_t* t16 = FixedCurve16();
  for (int k = 0; k < 256; ++k) {
    // 257 x v repeats the byte v in both halves of 16 bits, so the wide curve passes exactly
    // through the 8-bit one and its high byte gives it back.
    ASSERT_EQ(t16[257 * k], 257 * FixedCurve8()[k]) << k;
    ASSERT_EQ(t16[257 * k] >> 8, FixedCurve8()[k]);
  }
  EXPECT_TRUE(std::is_sorted(t16, t16 + 65536));
  std::vector<uint16_t> r12(4096);
  EXPECT_EQ(ResampleCurve16(r12.data(), t16, 12), 4096u);
  // Going from 16 to 12 bits takes every 16th entry and drops the low four bits of its value.
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(r12[i], t16[i * 16] >> 4);
}

TEST(LevelTables, BlackAndWhitePoints) {
  uint8_t t8[256];
  CalcLevelTable<uint8_t>(t8, 8, 0, 255);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(t8[i], i);
  CalcLevelTable<uint8_t>(t8, 8, 10, 20);
  EXPECT_EQ(t8[10], 0);
  EXPECT_EQ(t8[15], 127);  // trunc(5 x 25.5)
  EXPECT_EQ(t8[20], 255);
  std::vector<uint16_t> t12(4096);
  // The points are given in 8-bit units whatever the depth: 16 and 240 become 256 and 3840 here.
  // The slope stays 255/224, so the white point maps to 4080 and the maximum is reached only at
  // 3854 (3598 x 255/224 = 4095.9).
  CalcLevelTable<uint16_t>(t12.data(), 12, 16, 240);
  EXPECT_EQ(t12[256], 0);
  EXPECT_EQ(t12[3840], 4080);
  EXPECT_EQ(t12[3853], 4094);
  EXPECT_EQ(t12[3854], 4095);
  // Equal points leave no range to divide by; the table becomes a step just above the point.
  CalcLevelTable<uint8_t>(t8, 8, 50, 50);  // white point = black point
  EXPECT_EQ(t8[50], 0);
  EXPECT_EQ(t8[51], 255);
}

TEST(WbGainTables, SmallestGainKeepsTheIdentity) {
  uint8_t a[256], b[256], c[256];
  // Gains count relative to the smallest: 512/256 doubles red, which clamps from entry 128 on.
  const int gains[3] = {512, 256, 256};
  CalcWBGainLut<uint8_t>(gains, a, b, c, 8);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(a[i], std::min(255, 2 * i));
    ASSERT_EQ(b[i], i);
  }
  // A zero gain cannot serve as the divisor. Blue must be the identity even though its gain is the
  // largest.
  const int bad[3] = {0, 300, 400};
  CalcWBGainLut<uint8_t>(bad, a, b, c, 8);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(c[i], i);
}

TEST(HsbMatrix, NeutralSettingsGiveTheFixedPointIdentity) {
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  HsbTables t;
  CalcHsbMatrix(0, 128, identity, t);
  // Fixed point with 14 fractional bits: 1.0 is 16384, on the diagonal entries 0, 4 and 8.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(t.combined[i], i % 4 == 0 ? 16384 : 0) << i;
  const double nan[9] = {NAN, INFINITY, -INFINITY, 0, 1, 0, 0, 0, 1};
  CalcHsbMatrix(0, 128, nan, t);  // guarded conversions: no undefined behaviour
  EXPECT_EQ(t.combined[0], 0);
  EXPECT_EQ(t.combined[1], INT32_MAX);
  std::vector<int32_t> tables(9 * 65536);
  int32_t* ptrs[9];
  for (int k = 0; k < 9; ++k) ptrs[k] = tables.data() + k * 65536;
  FillProductTables(t.combined, 65536, ptrs);
  // The products saturate too: INT32_MAX times 65535 would overflow 32 bits.
  EXPECT_EQ(ptrs[1][65535], INT32_MAX);
  EXPECT_EQ(ptrs[1][1], INT32_MAX);
  EXPECT_EQ(ptrs[0][100], 0);
  CalcHsbMatrix(0, 128, identity, t);
  FillProductTables(t.combined, 256, ptrs);
  EXPECT_EQ(ptrs[4][100], 100 * 16384);
}

TEST(IsIdentityMatrix, ToleranceOfTwoToTheMinus23) {
  double m[9] = {1 + 1e-7, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_TRUE(IsIdentityMatrix(m));
  m[0] = 1 + 2e-7;
  EXPECT_FALSE(IsIdentityMatrix(m));
  // Comparisons with NaN are false, so a check for "difference too large" alone would let it pass
  // as identity.
  m[0] = NAN;
  EXPECT_FALSE(IsIdentityMatrix(m));
}

TEST(Rects, RelativeAndPixelForms) {
  // Relative coordinates run to 10,000,000 for the full side. Negative ones clamp to 0, and the
  // full width clamps to the last pixel, 999.
  const Rect r = RelativeToRect({-10000000, 0, 10000000, 5000000}, 1000, 800);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 999);
  EXPECT_EQ(r.bottom, 400);
  const Rect full = RelativeToRect({0, 0, 10000000, 10000000}, 640, 480);
  EXPECT_EQ(full.right, 639);
  EXPECT_EQ(full.bottom, 479);
  // Corners given in reverse come back ordered.
  const Rect swapped = RelativeToRect({6000000, 6000000, 4000000, 4000000}, 100, 100);
  EXPECT_EQ(swapped.left, 40);
  EXPECT_EQ(swapped.right, 60);
  EXPECT_EQ(RectToRelative({0, 0, 1000, 800}, 1000, 800).right, 10000000);
  // A zero width yields 0 instead of a division by zero, while the vertical side still converts:
  // 10/800 of 10,000,000 is 125,000.
  const Rect zero = RectToRelative({5, 5, 10, 10}, 0, 800);
  EXPECT_EQ(zero.left, 0);
  EXPECT_EQ(zero.right, 0);
  EXPECT_EQ(zero.bottom, 125000);
}

TEST(Vignetting, TablesFor640x480) {
  // The half diagonal, sqrt(320^2 + 240^2) = 400. Distance codes include 400 itself, so the gain
  // table needs one entry more than this count.
  EXPECT_EQ(VignetGainCount(640, 480), 400);
  std::vector<int32_t> dist(640 * 480);
  std::vector<double> gain(401);
  CalcVignetTable(0, 0.125, 640, 480, dist.data(), gain.data());
  EXPECT_EQ(dist[0], 400);
  EXPECT_EQ(dist[240 * 640 + 320], 0);
  for (double g : gain) EXPECT_EQ(g, 1.0);
  CalcVignetTable(-1, 0.25, 640, 480, dist.data(), gain.data());
  // The midpoint 0.25 puts the start of the falloff at 400 x 0.25 = 100; a negative amount darkens
  // beyond it, a positive one brightens.
  EXPECT_EQ(gain[100], 1.0);  // inside n x midpoint
  EXPECT_LT(gain[400], 1.0);
  CalcVignetTable(1, 0.25, 640, 480, dist.data(), gain.data());
  EXPECT_GT(gain[400], 1.0);
}

TEST(TempTint, GainsFromTemperatureAndTint) {
  // The smallest gain of each row is 256. The last row shows the limits: red stays at its 15000
  // value, and green is 426 x 2.5, as for a tint of 2500.
  const struct {
    int temp, tint, r, g, b;
  } kCases[] = {{6503, 1000, 256, 256, 256},
                {2000, 1000, 256, 1014, 11267},
                {10000, 1000, 435, 355, 256},
                {15000, 1000, 587, 426, 256},
                {20000, 3000, 587, 1065, 256}};
  for (const auto& c : kCases) {
    int g[3];
    TempTint2Gain(c.temp, c.tint, g);
    EXPECT_EQ(g[0], c.r) << c.temp;
    EXPECT_EQ(g[1], c.g) << c.temp;
    EXPECT_EQ(g[2], c.b) << c.temp;
  }
}

TEST(TempTint, TemperatureAndTintFromGains) {
  int temp = 0, tint = 0;
  const int neutral[3] = {256, 256, 256};
  EXPECT_TRUE(Gain2TempTint(neutral, &temp, &tint));
  EXPECT_EQ(temp, 6503);
  EXPECT_EQ(tint, 1000);
  const int warm[3] = {256, 308, 417};
  EXPECT_TRUE(Gain2TempTint(warm, &temp, &tint));
  EXPECT_EQ(temp, 5005);
  EXPECT_EQ(tint, 999);
  const int odd[3] = {1, 1000, 1};
  EXPECT_FALSE(Gain2TempTint(odd, &temp, &tint));
  // The outputs are written even when the result is false, here with a tint beyond 2500.
  EXPECT_GT(tint, 2500);
  const int zero[3] = {0, 256, 256};  // a zero gain: defined result, not a crash
  EXPECT_FALSE(Gain2TempTint(zero, &temp, &tint));
}

}  // namespace
}  // namespace vantrel::pl
