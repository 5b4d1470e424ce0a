#include <gtest/gtest.h>

#include <vector>

#include "pipeline/filters/usm.h"
#include "pipeline/kernels/sample_ops.h"
#include "pipeline/kernels/simd.h"
#include "pipeline/pipeline_fixture.h"
#include "pipeline/simd_levels.h"

namespace vantrel::pl {
namespace {

struct CombineCase {
  int in, blur, amount, threshold, expected;
};

TEST(UsmCombine, SharpensBeyondTheThresholdAndClamps) {
  // clang-format off
  const CombineCase cases[] = {
      {50, 53, 64, 0, 48},    // -192 >> 7 rounds toward minus infinity
      {100, 101, 128, 0, 99}, {100, 99, 128, 0, 101}, {100, 100, 640, 0, 100},
      {100, 90, 128, 10, 100},  // |d| must exceed the threshold
      {100, 89, 128, 10, 111}, {250, 200, 640, 0, 255}, {5, 200, 640, 0, 0},
  };
  // clang-format on
  for (const CombineCase& c : cases) {
    const uint8_t in = uint8_t(c.in), blur = uint8_t(c.blur);
    uint8_t out[4] = {};
    UsmCombine(&in, &blur, UsmImage<uint8_t>{out, 1, 1, 1}, c.amount, c.threshold, 255);
    EXPECT_EQ(out[0], c.expected) << c.in << " " << c.blur << " " << c.amount;
  }
  const uint16_t in = 1000, blur = 0;
  uint16_t out[2] = {};
  UsmCombine(&in, &blur, UsmImage<uint16_t>{out, 1, 1, 1}, 640, 0, 1023);
  EXPECT_EQ(out[0], 1023);
}

TEST(GaussianKernel, FixedRowsAndComputedWeights) {
  double w[kMaxGaussTaps];
  GetGaussianKernel(w, 4);
  const double expected4[] = {0.0625 / 0.9375, 0.25 / 0.9375, 0.375 / 0.9375, 0.25 / 0.9375};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(w[i], expected4[i]);
  GetGaussianKernel(w, 3);
  EXPECT_DOUBLE_EQ(w[0], 0.25);
  EXPECT_DOUBLE_EQ(w[1], 0.5);
  GetGaussianKernel(w, 21);
  double sum = 0;
  for (int i = 0; i < 21; ++i) sum += w[i];
  EXPECT_NEAR(sum, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(w[0], w[20]);
  EXPECT_GT(w[10], w[9]);
}

// The edges renormalise: at column 0 of a radius-1 blur the weights 0.5 and
// 0.25 become 2/3 and 1/3. A frame narrower than the kernel stays inside.
TEST(GaussBlur, RenormalisesAtTheEdgesAndKeepsTheFourthSample) {
  const uint8_t src[4] = {0, 30, 0, 0};  // one row, padded to 4
  uint8_t mid[4] = {}, dst[4] = {};
  GaussBlur(src, UsmImage<uint8_t>{dst, 3, 1, 1}, mid, 3);
  EXPECT_EQ(dst[0], 10);  // 0 * 2/3 + 30 * 1/3
  EXPECT_EQ(dst[1], 15);
  EXPECT_EQ(dst[2], 10);

  std::vector<uint16_t> px = {10, 20, 30, 7, 10, 20, 30, 9};  // two BGRx pixels
  std::vector<uint16_t> m(8), out(8, 555);
  GaussBlur(px.data(), UsmImage<uint16_t>{out.data(), 2, 1, 4}, m.data(), 21);
  EXPECT_EQ(out, (std::vector<uint16_t>{10, 20, 30, 555, 10, 20, 30, 555}));
}

struct UsmStageTest : ::testing::Test {
  test::Fixture fixture;
  template <typename T>
  std::vector<T> Scene(int w, int h, uint8_t channels) {
    std::vector<T> image(PaddedPitch<T>(size_t(w) * channels) * size_t(h));
    for (size_t i = 0; i < image.size(); ++i) image[i] = T((i * 37 + i / 7 * 11) % 200);
    return image;
  }
};

TEST_F(UsmStageTest, StrengthZeroAndFlatImagesAreUntouched) {
  auto p = fixture.New<uint8_t>();
  ASSERT_TRUE(p);
  std::vector<uint8_t> image = Scene<uint8_t>(9, 5, p->channels), before = image;
  PL_SetUSM(p.get(), 0);
  ApplyUsm(p.get(), image.data(), 9, 5);
  EXPECT_EQ(image, before);
  PL_SetUSM(p.get(), 500u | (3u << 16));
  std::vector<uint8_t> flat(PaddedPitch<uint8_t>(9 * 3) * 5, 77);
  ApplyUsm(p.get(), flat.data(), 9, 5);
  EXPECT_EQ(flat, std::vector<uint8_t>(flat.size(), 77));
}

// The stage over every vector level gives the plain result, for grey and
// colour images of both depths.
template <typename T>
void ExpectVectorMatchesPlain(uint8_t channels, uint8_t bits) {
  const int w = 37, h = 5;
  const size_t n = PaddedPitch<T>(size_t(w) * channels) * h;
  const std::vector<T> in = vantrel::test::RandomSamples<T>(n, SampleMax<T>(bits), 7);
  const std::vector<T> blur = vantrel::test::RandomSamples<T>(n, SampleMax<T>(bits), 8);
  for (int threshold : {0, 3}) {
    std::vector<T> plain = in;
    UsmCombine(in.data(), blur.data(), UsmImage<T>{plain.data(), w, h, channels}, 640, threshold, SampleMax<T>(bits));
    for (SimdLevel level : vantrel::test::RunnableLevels()) {
      std::vector<T> vector = in;
      if (!UsmCombineAt(level, in.data(), blur.data(), vector.data(), w, h, channels, bits, 640, threshold)) continue;
      EXPECT_EQ(vector, plain) << vantrel::test::LevelName(level) << " channels " << int(channels);
    }
  }
}

TEST(UsmCombine, VectorFormsMatchThePlainCombine) {
  for (uint8_t channels : {1, 3, 4}) {
    ExpectVectorMatchesPlain<uint8_t>(channels, 8);
    ExpectVectorMatchesPlain<uint16_t>(channels, 12);
  }
}

}  // namespace
}  // namespace vantrel::pl
