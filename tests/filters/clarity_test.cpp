#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pipeline/filters/clarity.h"

extern "C" double Nerilux_calc_ClarityFactor(const void*, int32_t, uint32_t, uint32_t);

namespace vantrel::pl {
namespace {

TEST(ClarityFactor, VarianceOfTheLuma) {
  const uint8_t grey[8] = {0, 0, 0, 0, 10, 10, 0, 0};  // 2 x 2 in rows of 4
  EXPECT_DOUBLE_EQ(CalcClarityFactor(grey, 8, 2, 2, 0, 0, 2, 2), 25.0);
  const std::vector<uint8_t> flat(64, 9);
  EXPECT_DOUBLE_EQ(CalcClarityFactor(flat.data(), 8, 8, 8, 1, 1, 6, 6), 0.0);

  // BGR white is 76 + 149 + 29 = 254; beside black the variance is 127^2.
  const uint8_t bgr[16] = {255, 255, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(CalcClarityFactor(bgr, 24, 2, 2, 0, 0, 2, 2), 127.0 * 127.0);

  // 64 bits: four samples per pixel, samples 0..2 as B, G, R.
  const uint16_t bgrx[16] = {0, 1001, 0, 9999, 0, 0, 0, 9999, 0, 1001, 0, 9999, 0, 0, 0, 9999};
  EXPECT_DOUBLE_EQ(CalcClarityFactor(bgrx, 64, 2, 2, 0, 0, 2, 2), 293.5 * 293.5);  // Y = 587 beside 0
}

TEST(ClarityFactor, SharpSceneScoresAboveItsBlur) {
  const int w = 40, h = 40;
  std::vector<uint8_t> sharp(size_t(w * h)), blurred(sharp.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sharp[size_t(y * w + x)] = ((x / 4 + y / 4) % 2) ? 200 : 20;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum = 0, n = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) sum += sharp[size_t((y + dy) * w + x + dx)], ++n;
      blurred[size_t(y * w + x)] = uint8_t(sum / n);
    }
  const double a = CalcClarityFactor(sharp.data(), 8, w, h, 8, 8, 24, 24);
  const double b = CalcClarityFactor(blurred.data(), 8, w, h, 8, 8, 24, 24);
  EXPECT_GT(a, b);
  EXPECT_GT(b, 0.0);
}

struct RectCase {
  int32_t bits;
  uint32_t left, top, width, height;
  bool accepted;
};

TEST(ClarityFactor, RejectsLayoutsAndRectanglesOutsideTheImage) {
  const std::vector<uint16_t> image(10 * 10 * 4, 1);
  // clang-format off
  const RectCase cases[] = {
      {8, 0, 0, 2, 2, true},          {8, 8, 8, 2, 2, true},  // touching the edges
      {8, 9, 0, 2, 2, false},         {8, 0, 9, 2, 2, false},
      {8, 0, 0, 1, 5, false},         {8, 0, 0, 5, 1, false},
      {8, 0xFFFFFFFFu, 0, 2, 2, false},  // left + width wraps to 1
      {8, 0, 0xFFFFFFFEu, 2, 3, false},  {8, 0, 0, 11, 2, false},
      {40, 0, 0, 2, 2, false},        {12, 0, 0, 2, 2, false},
      {16, 0, 0, 10, 10, true},       {48, 0, 0, 10, 10, true},
      {32, 0, 0, 10, 10, true},       {64, 0, 0, 10, 10, true},
  };
  // clang-format on
  for (const RectCase& c : cases) {
    const double v = CalcClarityFactor(image.data(), c.bits, 10, 10, c.left, c.top, c.width, c.height);
    EXPECT_EQ(v != -1.0, c.accepted) << c.bits << " " << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
  EXPECT_EQ(CalcClarityFactor(nullptr, 8, 10, 10, 0, 0, 2, 2), -1.0);
}

TEST(ClarityFactor, ExportMeasuresTheCentreFifth) {
  std::vector<uint8_t> image(12 * 10, 0);          // rows of 12 bytes for width 10
  image[4 * 12 + 4] = 10, image[4 * 12 + 5] = 10;  // the 2 x 2 rectangle at (4, 4)
  EXPECT_DOUBLE_EQ(Nerilux_calc_ClarityFactor(image.data(), 8, 10, 10), 25.0);
  EXPECT_EQ(Nerilux_calc_ClarityFactor(image.data(), 8, 9, 10), -1.0);
}

}  // namespace
}  // namespace vantrel::pl
