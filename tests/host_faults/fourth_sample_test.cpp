// The fourth sample of four-sample pixels: cleared on every vector path as
// on the scalar one with nothing else touched, and carried through the
// negative image as through every other stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

template <typename T>
void CheckLevels() {
  std::mt19937 random(7);
  // Pixel counts around the vector widths leave tails of every length.
  for (size_t pixels : {size_t{0}, size_t{1}, size_t{3}, size_t{7}, size_t{8}, size_t{9}, size_t{33}, size_t{1283}}) {
    std::vector<T> before(pixels * 4);
    for (T& v : before) v = static_cast<T>(random() | 1);  // no sample starts at 0
    std::vector<T> expected = before;
    for (size_t i = 3; i < expected.size(); i += 4) expected[i] = 0;
    for (SimdLevel level : {SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kAvx2}) {
      if (level != SimdLevel::kScalar && SimdFor(true) < level) continue;
      std::vector<T> image = before;
      ClearFourthSampleAt(level, image.data(), pixels);
      EXPECT_EQ(expected, image) << pixels << " pixels at level " << int(level);
    }
  }
}

TEST(ClearFourthSample, EveryLevelClearsOnlyTheFourthSample) {
  CheckLevels<uint8_t>();
  CheckLevels<uint16_t>();
}

TEST(ClearFourthSample, OnlyFourSampleDepths) {
  struct Case {
    uint32_t bits;
    bool cleared;
  };
  for (const Case c : {Case{24, false}, Case{32, true}, Case{48, false}, Case{64, true}, Case{8, false}}) {
    std::vector<uint8_t> image(64, 0xA5);
    ClearFourthSample(image.data(), c.bits, 2);
    const size_t fourth = c.bits == 64 ? 6 : 3;  // first byte of the first pixel's fourth sample
    EXPECT_EQ(c.cleared ? 0 : 0xA5, image[fourth]) << c.bits;
    EXPECT_EQ(0xA5, image[fourth - 1]) << c.bits;
  }
  ClearFourthSample(nullptr, 32, 4);  // no buffer: nothing to do
}

template <typename T>
void CheckNegative(uint8_t bits) {
  std::mt19937 random(11);
  const T max = static_cast<T>(sizeof(T) == 1 ? 255 : (1u << bits) - 1);
  for (int width : {1, 5, 8, 37}) {
    const int height = 3;
    std::vector<T> before(size_t(width) * height * 4);
    // A few samples above the depth's maximum wrap as the plain rule does.
    for (T& v : before) v = static_cast<T>(random() % (uint32_t{max} + 3));
    std::vector<T> expected = before;
    for (size_t i = 0; i < expected.size(); ++i)
      if (i % 4 != 3) expected[i] = static_cast<T>(max - expected[i]);
    for (SimdLevel level : {SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kSse41, SimdLevel::kAvx2}) {
      if (level != SimdLevel::kScalar && SimdFor(true) < level) continue;
      std::vector<T> image = before;
      ApplyNegativeAt(level, image.data(), width, height, 4, bits);
      EXPECT_EQ(expected, image) << width << " wide at level " << int(level);
    }
  }
}

TEST(FourSampleNegative, InvertsTheColourAndCarriesTheFourthSample) {
  CheckNegative<uint8_t>(8);
  CheckNegative<uint16_t>(12);
  CheckNegative<uint16_t>(16);
}

}  // namespace
}  // namespace vantrel::pl
