// Grey-world balance of a caller's own bottom-up BGR image.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pipeline/isp/balance.h"

namespace vantrel::pl::test {
namespace awb_image_test {

constexpr int32_t kW = 5, kH = 4;  // a width whose rows need padding

size_t Pitch(int32_t bytesPerSample) { return ((size_t(kW) * 3 * bytesPerSample * 8 + 31) / 32) * 4; }

std::vector<uint8_t> Image8(uint8_t b, uint8_t g, uint8_t r) {
  std::vector<uint8_t> img(Pitch(1) * kH, 0xAB);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* px = &img[size_t(y) * Pitch(1) + size_t(x) * 3];
      px[0] = b, px[1] = g, px[2] = r;
    }
  return img;
}

TEST(AwbOnceImage, EightBitCastBecomesGrey) {
  std::vector<uint8_t> img = Image8(100, 200, 50);
  ASSERT_EQ(AwbOnceImage(img.data(), kW, kH, 0, 0, kW, kH, 8), 0);
  for (int y = 0; y < kH; ++y) {
    const uint8_t* row = &img[size_t(y) * Pitch(1)];
    for (int x = 0; x < kW * 3; ++x) ASSERT_EQ(row[x], 200) << x << "," << y;
    EXPECT_EQ(row[kW * 3], 0xAB) << "the row padding stays as it was";
  }
}

TEST(AwbOnceImage, LeftUnchanged) {
  struct Case {
    const char* name;
    uint8_t b, g, r;
    int32_t rc[4];
  };
  const Case cases[] = {
      {"already grey", 90, 90, 90, {0, 0, kW, kH}},
      {"rectangle outside", 10, 90, 40, {kW, 0, kW + 4, kH}},
      {"red average zero", 10, 90, 0, {0, 0, kW, kH}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> img = Image8(c.b, c.g, c.r);
    const std::vector<uint8_t> before = img;
    EXPECT_EQ(AwbOnceImage(img.data(), kW, kH, c.rc[0], c.rc[1], c.rc[2], c.rc[3], 8), 1) << c.name;
    EXPECT_EQ(img, before) << c.name;
  }
}

TEST(AwbOnceImage, SixteenBitClampsAtTheDepth) {
  // 12 bits: blue 1000, green 2000, red 4000: the smallest gain (red's) is
  // unity, so blue is scaled by 4 and green by 2.
  std::vector<uint8_t> img(Pitch(2) * kH, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint16_t px[3] = {1000, 2000, 4000};
      std::memcpy(&img[size_t(y) * Pitch(2) + size_t(x) * 6], px, 6);
    }
  // One blue sample that the gain would carry past 4095.
  const uint16_t hot = 3000;
  std::memcpy(&img[0], &hot, 2);
  ASSERT_EQ(AwbOnceImage(img.data(), kW, kH, 1, 0, kW, kH, 12), 0);
  uint16_t first[3], second[3];
  std::memcpy(first, &img[0], 6);
  std::memcpy(second, &img[6], 6);
  EXPECT_EQ(first[0], 4095);
  EXPECT_EQ(second[0], 4000);
  EXPECT_EQ(second[1], 4000);
  EXPECT_EQ(second[2], 4000);
}

}  // namespace awb_image_test
}  // namespace vantrel::pl::test
