/*
 * Holds the per-sample kernels to two standards: each SIMD level this machine runs must give the
 * same buffer as a reference, and chosen inputs must give values worked out by hand. The reference
 * is the scalar path or a plain loop in the test. Random inputs use fixed seeds, so a failure
 * repeats. Kernels that return a bool may refuse a level or a buffer, and then the values are not
 * compared.
 */
#include "pipeline/kernels/sample_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "simd_levels.h"

namespace vantrel::pl {
namespace {

using test::LevelName;
using test::RandomSamples;
using test::RunnableLevels;

// Odd widths and channel counts give padded rows and scalar tails.
struct Shape {
  int width, height;
  uint8_t channels;
};
// 64 x 1 fills whole vectors, 61, 33 x 3 = 99 and 17 x 4 = 68 samples leave a remainder, and 1 x 1
// is all tail.
const Shape kShapes[] = {{61, 7, 1}, {64, 4, 1}, {33, 5, 3}, {17, 3, 4}, {1, 1, 1}};

// Counts samples of T, not bytes, with each row's padding included, so whole-buffer comparisons
// also catch a path that treats padding differently.
template <typename T>
size_t BufferSize(const Shape& s) {
  return PaddedPitch<T>(size_t(s.width) * s.channels) * s.height;
}

TEST(SampleOps, NegativeMatchesScalarOnEveryPath) {
  for (const Shape& s : kShapes)
    for (SimdLevel level : RunnableLevels()) {
      SCOPED_TRACE(LevelName(level) + " w=" + std::to_string(s.width));
      auto a8 = RandomSamples<uint8_t>(BufferSize<uint8_t>(s), 255, 1), b8 = a8;
      ApplyNegativeAt(SimdLevel::kScalar, a8.data(), s.width, s.height, s.channels, 8);
      ApplyNegativeAt(level, b8.data(), s.width, s.height, s.channels, 8);
      EXPECT_EQ(a8, b8);
      // Samples run up to 5000, past the 12-bit maximum of 4095, so the paths must also agree on
      // out-of-range input.
      auto a16 = RandomSamples<uint16_t>(BufferSize<uint16_t>(s), 5000, 2), b16 = a16;
      ApplyNegativeAt(SimdLevel::kScalar, a16.data(), s.width, s.height, s.channels, 12);
      ApplyNegativeAt(level, b16.data(), s.width, s.height, s.channels, 12);
      EXPECT_EQ(a16, b16);
    }
}

TEST(SampleOps, NegativeValues) {
  std::vector<uint16_t> v = {4095, 0, 4096, 7};  // width 3: the fourth is padding
  ApplyNegative16(v.data(), 3, 1, 1, 12, false);
  // A sample above the maximum is not clamped: 4095 - 4096 = -1 wraps to 65535.
  EXPECT_EQ(v, (std::vector<uint16_t>{0, 4095, 65535, 7}));
  std::vector<uint16_t> full = {4096};
  ApplyNegative16(full.data(), 1, 1, 1, 16, false);
  EXPECT_EQ(full[0], 65535 - 4096);
  std::vector<uint8_t> b = {0, 255, 10, 99};
  ApplyNegative8(b.data(), 3, 1, 1, false);
  EXPECT_EQ(b, (std::vector<uint8_t>{255, 0, 245, 99}));
}

TEST(SampleOps, BlackDarkFlatAndClampMatchScalar) {
  // 1013 is no multiple of a vector's sample count, so each kernel also runs its tail.
  const size_t n = 1000 + 13;
  const auto dark8 = RandomSamples<uint8_t>(n, 255, 5);
  const auto dark16 = RandomSamples<uint16_t>(n, 4095, 6);
  // Gains are fixed point with 12 fraction bits: 4096 is 1.0, and these reach 3.0. The largest
  // product, 4095 x 12288, still fits 32 bits.
  const auto gains = RandomSamples<uint32_t>(n, 3 * 4096, 7);
  for (SimdLevel level : RunnableLevels()) {
    SCOPED_TRACE(LevelName(level));
    auto a = RandomSamples<uint16_t>(n, 4095, 8), b = a;
    SubtractBlackAt<uint16_t>(SimdLevel::kScalar, n, a.data(), 0x0105);
    SubtractBlackAt<uint16_t>(level, n, b.data(), 0x0105);
    EXPECT_EQ(a, b);
    auto c = RandomSamples<uint8_t>(n, 255, 9), d = c;
    SubtractBlackAt<uint8_t>(SimdLevel::kScalar, n, c.data(), 40);
    SubtractBlackAt<uint8_t>(level, n, d.data(), 40);
    EXPECT_EQ(c, d);

    // f is copied before the loop turns e into the expected result. A sample not above its dark
    // value becomes 0 instead of wrapping. A level that returns false is skipped.
    auto e = RandomSamples<uint16_t>(n, 4095, 10), f = e;
    for (size_t i = 0; i < n; ++i) e[i] = e[i] > dark16[i] ? uint16_t(e[i] - dark16[i]) : 0;
    if (SubtractDarkAt<uint16_t>(level, n, f.data(), dark16.data())) {
      EXPECT_EQ(e, f);
    }
    auto g = RandomSamples<uint8_t>(n, 255, 11), h = g;
    for (size_t i = 0; i < n; ++i) g[i] = g[i] > dark8[i] ? uint8_t(g[i] - dark8[i]) : 0;
    if (SubtractDarkAt<uint8_t>(level, n, h.data(), dark8.data())) {
      EXPECT_EQ(g, h);
    }

    auto p = RandomSamples<uint16_t>(n, 4095, 12), q = p;
    for (size_t i = 0; i < n; ++i) p[i] = uint16_t(std::min<uint32_t>((uint32_t{p[i]} * gains[i]) >> 12, 4095));
    if (ApplyFlatGainAt<uint16_t>(level, n, q.data(), 12, gains.data())) {
      EXPECT_EQ(p, q);
    }
    auto r = RandomSamples<uint8_t>(n, 255, 13), s = r;
    for (size_t i = 0; i < n; ++i) r[i] = uint8_t(std::min<uint32_t>((uint32_t{r[i]} * gains[i]) >> 12, 255));
    if (ApplyFlatGainAt<uint8_t>(level, n, s.data(), 8, gains.data())) {
      EXPECT_EQ(r, s);
    }

    for (const Shape& sh : kShapes) {
      auto u = RandomSamples<uint16_t>(BufferSize<uint16_t>(sh), 6000, 14), v = u;
      ClampSamples16At(SimdLevel::kScalar, u.data(), sh.width, sh.height, sh.channels, 12);
      ClampSamples16At(level, v.data(), sh.width, sh.height, sh.channels, 12);
      EXPECT_EQ(u, v);
    }
  }
}

TEST(SampleOps, BlackLevelValuesAtEveryPosition) {
  for (SimdLevel level : RunnableLevels()) {
    // 77 samples cover whole vectors and a tail. Even positions give 0x0205 - 0x0105 = 0x0100; odd
    // ones lie below the black level and must stop at 0, where a plain subtraction would wrap to
    // 0xFFFD.
    std::vector<uint16_t> f(77, 0x0102);
    for (size_t i = 0; i < f.size(); i += 2) f[i] = 0x0205;
    SubtractBlackAt<uint16_t>(level, f.size(), f.data(), 0x0105);
    for (size_t i = 0; i < f.size(); ++i) ASSERT_EQ(f[i], i % 2 ? 0 : 0x0100) << LevelName(level) << " " << i;
  }
}

TEST(SampleOps, DarkFrameOfOtherAlignmentIsRefused) {
  // Both arrays start on a 32-byte boundary, so dark + 1 is one byte out of step with the frame.
  // The extra byte keeps the shifted range inside the array. A refusal must come before any sample
  // is written.
  alignas(32) uint8_t frame[96], dark[97];
  std::memset(frame, 50, sizeof frame);
  std::memset(dark, 10, sizeof dark);
  for (SimdLevel level : RunnableLevels()) EXPECT_FALSE(SubtractDarkAt<uint8_t>(level, 64, frame, dark + 1));
  for (uint8_t v : frame) ASSERT_EQ(v, 50);
}

TEST(SampleOps, FlatGainAndFpnValues) {
  std::vector<uint16_t> f = {3000, 3000};
  // Gain 1.0 keeps 3000; gain 2.0 gives 6000, which is clamped to the 12-bit maximum.
  const uint32_t g[2] = {4096, 8192};
  if (ApplyFlatGainAt<uint16_t>(SimdLevel::kSse41, 2, f.data(), 12, g)) {
    EXPECT_EQ(f[0], 3000);
    EXPECT_EQ(f[1], 4095);
  }
  std::vector<uint16_t> s = {10, 4093, 10, 100};
  // Offsets are subtracted, so negative ones brighten: 4093 + 5 = 4098 clamps to 4095, and 10 - 20
  // clamps to 0. Subtracting INT32_MIN overflows 32 bits, yet must still end at the maximum.
  const int32_t o[4] = {-5, -5, 20, INT32_MIN};
  SubtractFpn16(4, 1, s.data(), o, 12);
  EXPECT_EQ(s, (std::vector<uint16_t>{15, 4095, 0, 4095}));
}

TEST(SampleOps, Convert16To8MatchesScalarAndKeepsTheLowByte) {
  for (const Shape& sh : kShapes)
    for (SimdLevel level : RunnableLevels()) {
      const auto src = RandomSamples<uint16_t>(BufferSize<uint16_t>(sh), 0xFFFF, 15);
      // Both outputs start with the same filler, so bytes that neither path writes compare equal.
      std::vector<uint8_t> a(BufferSize<uint8_t>(sh), 0xEE), b = a;
      Convert16To8At(SimdLevel::kScalar, src.data(), a.data(), sh.width, sh.height, sh.channels, 12);
      Convert16To8At(level, src.data(), b.data(), sh.width, sh.height, sh.channels, 12);
      EXPECT_EQ(a, b) << LevelName(level);
    }
  // At 12 bits the shift is 4. 4096 >> 4 = 256, whose low byte is 0: out-of-range input wraps and
  // does not saturate to 255.
  const uint16_t src[4] = {4095, 16, 4096, 0};
  uint8_t dst[4] = {9, 9, 9, 9};
  Convert16To8(src, dst, 3, 1, 1, 12, true);
  EXPECT_EQ(dst[0], 255);
  EXPECT_EQ(dst[1], 1);
  EXPECT_EQ(dst[2], 0);
  EXPECT_EQ(dst[3], 9);  // destination padding is not written
}

TEST(SampleOps, UsmCombineValues) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  // The result is in + ((amount x (in - blur)) >> 7), so 128 is full strength. For 50 and 53 at
  // 64, -192 >> 7 rounds down to -2, giving 48. With threshold 3 the difference of 3 is not above
  // it, so 50 stays.
  struct {
    uint8_t in, blur;
    int amount, threshold;
    uint8_t expect;
  } kCases[] = {{100, 90, 128, 0, 110}, {90, 100, 128, 0, 80},   {50, 53, 64, 0, 48},
                {50, 53, 64, 3, 50},    {250, 100, 128, 0, 255}, {5, 100, 128, 0, 0}};
  for (const auto& c : kCases) {
    std::vector<uint8_t> in(40, c.in), blur(40, c.blur), out(40, 0);
    ASSERT_TRUE(UsmCombineAt<uint8_t>(SimdLevel::kAvx2, in.data(), blur.data(), out.data(), 37, 1, 1, 8, c.amount,
                                      c.threshold));
    EXPECT_EQ(out[0], c.expect);
    EXPECT_EQ(out[36], c.expect);  // the scalar tail
    EXPECT_EQ(out[37], 0);         // padding untouched
  }
}

TEST(SampleOps, UsmCombineLeavesFourthSampleAndPadding) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  const Shape sh{19, 3, 4};
  const auto in = RandomSamples<uint16_t>(BufferSize<uint16_t>(sh), 4095, 16);
  const auto blur = RandomSamples<uint16_t>(BufferSize<uint16_t>(sh), 4095, 17);
  std::vector<uint16_t> out(in.size(), 7);
  ASSERT_TRUE(
      UsmCombineAt<uint16_t>(SimdLevel::kAvx2, in.data(), blur.data(), out.data(), sh.width, sh.height, 4, 12, 200, 5));
  for (size_t i = 0; i < out.size(); ++i) {
    if (i % 4 == 3) {
      ASSERT_EQ(out[i], 7) << i;
      continue;
    }
    // The expected value uses 32-bit products, since 200 x 4095 overflows 16 bits. The shift
    // rounds towards minus infinity: a difference of 10 adds 15, one of -10 takes away 16.
    const int d = int(in[i]) - blur[i];
    const int t = (std::abs(d) > 5) ? in[i] + ((200 * d) >> 7) : in[i];
    ASSERT_EQ(out[i], std::clamp(t, 0, 4095)) << i;
  }
}

TEST(SampleOps, HdrMergeMatchesScalarAndValues) {
  const size_t n = 333;
  const auto ref = RandomSamples<uint16_t>(n, 0xFFFF, 18);
  const auto frame = RandomSamples<uint16_t>(n, 0xFFFF, 19);
  std::vector<uint16_t> expect = frame;
  // The last three arguments are the gain K, the offset B and the threshold T. K x f - B is below
  // zero for f up to 3 and beyond the 16-bit output for large f, so the random run reaches both
  // ends.
  HdrMerge16At(SimdLevel::kScalar, expect.data(), ref.data(), n, 300, 1000, 30000);
  for (SimdLevel level : RunnableLevels()) {
    auto f = frame;
    HdrMerge16At(level, f.data(), ref.data(), n, 300, 1000, 30000);
    EXPECT_EQ(f, expect) << LevelName(level);
  }
  // r == T merges; K x f - B == 0x7FFF80 gives 65535; r below T keeps r.
  uint16_t f3[3] = {128, 0x7FFF80 / 128, 999};
  const uint16_t r3[3] = {30000, 40000, 29999};
  // The merged value is (K x f - B) >> 7, written over the frame: with K = 128 and B = 0, 128
  // comes back as 128.
  HdrMerge16At(SimdLevel::kScalar, f3, r3, 3, 128, 0, 30000);
  EXPECT_EQ(f3[0], 128);
  EXPECT_EQ(f3[1], 65535);
  EXPECT_EQ(f3[2], 29999);
}

TEST(SampleOps, HistogramBlock) {
  std::vector<uint8_t> block(kHistogramBlockSize, 0);
  // Bins are 8 bytes apart with the low byte first, so a 1 in the second byte of bin 255 counts
  // 256.
  block[8 * 3] = 5;
  block[8 * 255 + 1] = 1;  // 256
  float h[4][256] = {};
  h[0][3] = -1;
  HistogramFromFrame(block.data(), h[0], h[1], h[2], h[3]);
  EXPECT_EQ(h[0][3], -1) << "invalid block must leave the arrays";
  // A nonzero byte here, past the 2048 bytes of bins, marks the block valid. The one set of counts
  // then goes to all four arrays and replaces the -1.
  block[2064] = 1;
  HistogramFromFrame(block.data(), h[0], h[1], h[2], h[3]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(h[k][3], 5.0f);
    EXPECT_EQ(h[k][255], 256.0f);
    EXPECT_EQ(h[k][0], 0.0f);
  }
}

}  // namespace
}  // namespace vantrel::pl
