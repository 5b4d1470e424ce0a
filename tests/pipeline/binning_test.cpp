/*
 * Checks the in-place binning kernels and the SoftwareBin entry point against a slow reference and
 * against hand-worked values. A test fills a frame and keeps what it needs of the original,
 * because the call writes its result over the start of the same buffer. ReferenceBin computes the
 * expected output from the untouched input, so it has to run before the kernel. Most comparisons
 * look only at the output samples; the sweeps over factors and modes also check that the rest of
 * the buffer kept its old contents.
 */
#include "pipeline/binning/binning.h"

#include <gtest/gtest.h>

#include <vector>

#include "pipeline/binning/packed.h"
#include "pipeline/core/pixel_format.h"
#include "simd_levels.h"

namespace vantrel::pl {
namespace {

// The definition, output sample by output sample, into a separate buffer.
template <typename T>
std::vector<T> ReferenceBin(const std::vector<T>& in, uint32_t w, uint32_t h, unsigned k, uint8_t mode, uint32_t max,
                            bool bayer, unsigned channels = 1) {
  const uint32_t ow = BinnedSize(w, k), oh = BinnedSize(h, k);
  std::vector<T> out(size_t{ow} * oh * channels);
  // Add wraps at the width of the stored type, not at the bit depth: four 12-bit samples of 4000
  // give 16000, well above 4095.
  const uint32_t wrap = sizeof(T) == 1 ? 0xFF : 0xFFFF;
  for (uint32_t y = 0; y < oh; ++y)
    for (uint32_t x = 0; x < ow; ++x)
      for (unsigned ch = 0; ch < channels; ++ch) {
        uint32_t sum = 0;
        for (unsigned i = 0; i < k; ++i)
          for (unsigned j = 0; j < k; ++j) {
            // In a Bayer frame a block takes every second row and column, so it stays on one
            // colour. Even outputs start on an even row, odd ones on an odd row: with k = 3, y = 0
            // reads rows 0, 2, 4, y = 1 reads 1, 3, 5 and y = 2 reads 6, 8, 10. Blocks of a pair
            // interleave, which is why sizes must be even.
            const size_t r = bayer ? (y % 2 ? k * y - (k - 1) : k * y) + 2 * i : k * y + i;
            const size_t c = bayer ? (x % 2 ? k * x - (k - 1) : k * x) + 2 * j : k * x + j;
            sum += in[(r * w + c) * channels + ch];
          }
        const uint32_t v = mode == kBinSum ? std::min(sum, max) : mode == kBinAdd ? (sum & wrap) : sum / (k * k);
        out[(size_t{y} * ow + x) * channels + ch] = static_cast<T>(v);
      }
  return out;
}

template <typename T>
void ExpectMatchesReference(uint8_t bits, bool bayer) {
  const uint32_t max = sizeof(T) == 1 ? 255u >> (8 - bits) : 0xFFFFu >> (16 - bits);
  for (unsigned k = 2; k <= 8; ++k)
    for (uint8_t mode : {kBinSum, kBinAdd, kBinAverage}) {
      // Neither size is a multiple of 2k, so every factor leaves rows and columns unused: k = 4
      // gives 31 x 21, that is 7 x 5 whole blocks, of which 6 x 4 are output.
      const uint32_t w = 7 * k + 3, h = 5 * k + 1;
      std::vector<T> frame = test::RandomSamples<T>(size_t{w} * h, max, k * 131 + mode);
      const std::vector<T> expect = ReferenceBin(frame, w, h, k, mode, max, bayer);
      const std::vector<T> before = frame;
      if constexpr (sizeof(T) == 1)
        BinRaw8(frame.data(), w, h, k, mode, bits, bayer);
      else
        BinRaw16(frame.data(), w, h, k, mode, bits, bayer);
      SCOPED_TRACE(testing::Message() << "k=" << k << " mode=" << int(mode) << " bayer=" << bayer);
      ASSERT_TRUE(std::equal(expect.begin(), expect.end(), frame.begin()));
      // The output is packed without row padding at the front, so everything from expect.size() on
      // must still hold the input.
      EXPECT_TRUE(std::equal(frame.begin() + expect.size(), frame.end(), before.begin() + expect.size()))
          << "the buffer behind the output changed";
    }
}

TEST(BinRaw, EveryFactorModeAndLayoutMatchesTheDefinition) {
  for (bool bayer : {false, true}) {
    ExpectMatchesReference<uint8_t>(8, bayer);
    // Only at 12 bits do the limits of sum (4095) and add (65535) differ; at 8 and 16 bits they
    // coincide.
    ExpectMatchesReference<uint16_t>(12, bayer);
    ExpectMatchesReference<uint16_t>(16, bayer);
  }
}

// One uniform frame: every input sample is `sample`, and the first output sample must be `expect`.
struct Vector {
  unsigned k;
  uint8_t mode;
  uint8_t bits;
  uint32_t sample;
  uint32_t expect;
};

// With k = 7 and samples of 10 a block sums to 490: add keeps 490 - 256 = 234 and average gives
// 490 / 49 = 10. With k = 8 and 4095 the sum is 262080, which leaves 65472 modulo 65536; 64 x 1023
// is also 65472, but there nothing wraps.
TEST(BinRaw, UniformBlocksGiveTheDocumentedValues) {
  // clang-format off
  const Vector kCases[] = {
      {2, kBinSum, 8, 100, 255},   {2, kBinAdd, 8, 100, 144},       {2, kBinAverage, 8, 100, 100},
      {2, kBinSum, 12, 4000, 4095}, {2, kBinAdd, 12, 4000, 16000},  {2, kBinAdd, 16, 0x8000, 0},
      {7, kBinAdd, 8, 10, 234},    {7, kBinAverage, 8, 10, 10},     {8, kBinSum, 8, 10, 255},
      {8, kBinAdd, 8, 10, 128},    {8, kBinAverage, 8, 10, 10},     {8, kBinSum, 12, 4095, 4095},
      {8, kBinAdd, 12, 4095, 65472}, {8, kBinAverage, 12, 4095, 4095}, {8, kBinAdd, 10, 1023, 65472},
      {8, kBinSum, 16, 65535, 65535}, {8, kBinAverage, 16, 65535, 65535},
  };
  // clang-format on
  for (const Vector& c : kCases) {
    // Two blocks each way is the smallest frame with any output, since a single block is rounded
    // down to none.
    const uint32_t w = 2 * c.k, h = 2 * c.k;
    SCOPED_TRACE(testing::Message() << "k=" << c.k << " mode=" << int(c.mode) << " bits=" << int(c.bits));
    if (c.bits == 8) {
      std::vector<uint8_t> f(w * h, static_cast<uint8_t>(c.sample));
      BinRaw8(f.data(), w, h, c.k, c.mode, c.bits, false);
      EXPECT_EQ(f[0], c.expect);
    } else {
      std::vector<uint16_t> f(w * h, static_cast<uint16_t>(c.sample));
      BinRaw16(f.data(), w, h, c.k, c.mode, c.bits, false);
      EXPECT_EQ(f[0], c.expect);
    }
  }
}

// The means are 3 / 4 and 26 / 9, about 2.9; rounding to nearest would give 1 and 3 instead of 0
// and 2.
TEST(BinRaw, AverageRoundsDown) {
  std::vector<uint8_t> g(16, 0);
  g[0] = g[1] = g[4] = 1;  // block (0,0) of a 4 x 4 frame: 1, 1, 1, 0
  BinRaw8(g.data(), 4, 4, 2, kBinAverage, 8, false);
  EXPECT_EQ(g[0], 0);
  std::vector<uint8_t> n(36, 0);
  n[0] = 26;  // a 3 x 3 block summing to 26 of a 6 x 6 frame
  BinRaw8(n.data(), 6, 6, 3, kBinAverage, 8, false);
  EXPECT_EQ(n[0], 2);
}

// The number of whole blocks is rounded down to an even one: 1000 / 3 gives 333, so 332, and 13 /
// 7 gives 1, so 0.
TEST(BinRaw, OutputSizesDropTheOddBlock) {
  EXPECT_EQ(BinnedSize(1000, 3), 332u);
  EXPECT_EQ(BinnedSize(6, 2), 2u);
  EXPECT_EQ(BinnedSize(13, 7), 0u);
  EXPECT_EQ(BinnedSize(22, 7), 2u);
  EXPECT_EQ(BinnedSize(40, 8), 4u);

  // 1000 x 1000 with factor 3: columns and rows 996..999 are never read.
  std::vector<uint8_t> f(1000 * 1000, 1);
  // A single stray 200 would lift a sum from 9 to at least 208, so a read past 995 shows.
  for (size_t r = 0; r < 1000; ++r)
    for (size_t c = 996; c < 1000; ++c) f[r * 1000 + c] = f[c * 1000 + r] = 200;
  // SoftwareBin takes both sizes by reference and replaces them with the output sizes.
  uint32_t w = 1000, h = 1000;
  ASSERT_TRUE(SoftwareBin(f.data(), w, h, 3, kBinSum, kRaw8, false, false));
  EXPECT_EQ(w, 332u);
  EXPECT_EQ(h, 332u);
  for (size_t i = 0; i < 332 * 332; ++i) ASSERT_EQ(f[i], 9) << i;
}

// 3 / 2 is one block, rounded down to zero, so there is no output and no byte may change.
TEST(BinRaw, TooSmallFrameIsLeftAlone) {
  std::vector<uint8_t> f = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto before = f;
  BinRaw8(f.data(), 3, 3, 2, kBinSum, 8, true);
  EXPECT_EQ(f, before);
}

TEST(BinRgb, EveryFactorAndModeMatchesTheDefinition) {
  for (unsigned k = 2; k <= 8; ++k)
    for (uint8_t mode : {kBinSum, kBinAdd, kBinAverage}) {
      const uint32_t w = 5 * k + 1, h = 3 * k + 2;
      std::vector<uint8_t> frame = test::RandomSamples<uint8_t>(size_t{w} * h * 3, 255, k + mode);
      const std::vector<uint8_t> expect = ReferenceBin(frame, w, h, k, mode, 255, false, 3);
      const auto before = frame;
      BinRgb888(frame.data(), w, h, k, mode);
      SCOPED_TRACE(testing::Message() << "k=" << k << " mode=" << int(mode));
      ASSERT_TRUE(std::equal(expect.begin(), expect.end(), frame.begin()));
      EXPECT_TRUE(std::equal(frame.begin() + expect.size(), frame.end(), before.begin() + expect.size()));
    }
}

// The first channel sums to 360: 255 clamped, 104 wrapped, 90 averaged. The second sums to 1020,
// which wraps to 252. A sample leaking into the third would make it nonzero.
TEST(BinRgb, ChannelsStaySeparate) {
  // First channel 200, 100, 50, 10; second 255 everywhere; third 0.
  const uint8_t first[4] = {200, 100, 50, 10};
  const struct { uint8_t mode, c0, c1; } kCases[] = {{kBinSum, 255, 255}, {kBinAdd, 104, 252}, {kBinAverage, 90, 255}};
  for (const auto& c : kCases) {
    std::vector<uint8_t> f(4 * 4 * 3, 0);
    for (int i = 0; i < 4; ++i) {
      // Maps i = 0..3 to pixels 0, 1, 4 and 5, the top left 2 x 2 block of a frame 4 wide.
      const size_t px = (i / 2) * 4 + (i % 2);
      f[px * 3] = first[i];
      f[px * 3 + 1] = 255;
    }
    BinRgb888(f.data(), 4, 4, 2, c.mode);
    EXPECT_EQ(f[0], c.c0);
    EXPECT_EQ(f[1], c.c1);
    EXPECT_EQ(f[2], 0);
  }
}

// A packed frame's buffer is shorter than its 16-bit form: binning expands it
// first, into exactly the 2 x width x height bytes the expansion needs.
TEST(SoftwareBin, PackedFramesAreExpandedBeforeBinning) {
  const uint32_t w = 8, h = 8;
  for (uint8_t format : {kRaw10Pack, kRaw12Pack}) {
    std::vector<uint8_t> packed = test::RandomSamples<uint8_t>(size_t{2} * w * h, 255, format);
    // Both paths start from identical bytes; the copy is unpacked and binned by hand, with the
    // limit of the format's own depth.
    std::vector<uint8_t> expect = packed;
    if (format == kRaw10Pack)
      UnpackRaw10Pack(expect.data(), 0, w, h);
    else
      UnpackRaw12Pack(expect.data(), 0, w, h);
    BinRaw16(reinterpret_cast<uint16_t*>(expect.data()), w, h, 2, kBinSum, format == kRaw10Pack ? 10 : 12, true);
    uint32_t bw = w, bh = h;
    ASSERT_TRUE(SoftwareBin(packed.data(), bw, bh, 2, kBinSum, format, true, true));
    EXPECT_EQ(bw, 4u);
    // The output is 4 x 4 samples of two bytes, so 32 bytes are compared.
    EXPECT_TRUE(std::equal(packed.begin(), packed.begin() + 2 * 16, expect.begin()));
  }
}

TEST(SoftwareBin, OnlyRawAndRgbFormatsWithFactorsTwoToEightAreBinned) {
  std::vector<uint8_t> f(64 * 64 * 3, 1);
  uint32_t w = 64, h = 64;
  EXPECT_FALSE(SoftwareBin(f.data(), w, h, 2, kBinSum, kYuv411, false, false));
  EXPECT_FALSE(SoftwareBin(f.data(), w, h, 9, kBinSum, kRaw8, false, false));
  // A refused call must leave the sizes alone; the accepted call below also relies on them still
  // being 64.
  EXPECT_EQ(w, 64u);
  EXPECT_TRUE(SoftwareBin(f.data(), w, h, 2, kBinAdd, kRgb888, false, false));
  EXPECT_EQ(w, 32u);
  EXPECT_EQ(f[0], 4);
}

}  // namespace
}  // namespace vantrel::pl
