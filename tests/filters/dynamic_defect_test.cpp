#include <gtest/gtest.h>

#include <vector>

#include "pipeline/filters/dynamic_defect.h"
#include "pipeline/kernels/simd.h"
#include "pipeline/pipeline_fixture.h"

namespace vantrel::pl {
namespace {

// A mono field of `value` with one pixel changed.
struct Field {
  int w = 7, h = 7;
  std::vector<uint8_t> pixels;
  Field(uint8_t value, int x, int y, uint8_t odd) : pixels(size_t(w * h), value) { At(x, y) = odd; }
  uint8_t& At(int x, int y) { return pixels[size_t(y * w + x)]; }
};

struct Case {
  uint8_t field, odd;
  int x, y;
  uint8_t t1, t2, expected;
};

TEST(DynamicDefect, HotAndColdPixelsTakeTheMedian) {
  const Case cases[] = {
      {10, 255, 3, 3, 0, 50, 10},   // hot
      {10, 255, 3, 3, 0, 0, 255},   // both off
      {100, 0, 3, 3, 50, 0, 100},   // cold
      {100, 0, 3, 3, 0, 50, 0},     // the cold test is off
      {10, 255, 0, 3, 0, 50, 255},  // column 0 is never examined
      {10, 255, 3, 0, 0, 50, 255},  // nor row 0
      {100, 60, 3, 3, 50, 0, 60},   // 60 is not below half of 100
  };
  for (const Case& c : cases) {
    Field f(c.field, c.x, c.y, c.odd);
    DynamicDefectMono(f.pixels.data(), f.w, f.h, c.t1, c.t2);
    EXPECT_EQ(f.At(c.x, c.y), c.expected) << int(c.field) << " " << int(c.odd) << " at " << c.x << "," << c.y;
  }
}

TEST(DynamicDefect, BorderPixelUsesTheNeighboursInsideAndEvenMedians) {
  Field corner(0, 1, 1, 255);
  corner.At(3, 1) = 10, corner.At(1, 3) = 30, corner.At(3, 3) = 20;
  DynamicDefectMono(corner.pixels.data(), corner.w, corner.h, 0, 50);
  EXPECT_EQ(corner.At(1, 1), 20);  // the middle of 10, 20, 30

  Field edge(40, 1, 3, 255);  // five neighbours at column 1
  edge.At(3, 1) = 10;
  DynamicDefectMono(edge.pixels.data(), edge.w, edge.h, 0, 50);
  EXPECT_EQ(edge.At(1, 3), 40);

  std::vector<uint16_t> six(4 * 6, 100);  // width 4: column 1 sees columns 1 and 3 only
  six[3 * 4 + 1] = 4000;
  six[1 * 4 + 1] = 110, six[1 * 4 + 3] = 120;
  DynamicDefectMono(six.data(), 4, 6, 0, 50);
  EXPECT_EQ(six[3 * 4 + 1], 100);  // m = 5: 100 100 100 110 120
}

// The colour stage examines samples 0..2 of 3- and 4-sample images and
// never treats a grey buffer as colour.
TEST(DynamicDefect, ColourStageByChannelCount) {
  test::Fixture fixture;
  for (uint32_t mode : {0u, 2u, 3u}) {
    fixture.params.rgbMode = mode;
    auto p = fixture.New<uint8_t>();
    ASSERT_TRUE(p);
    p->settings.DefectT2 = 50;
    const uint8_t ch = p->channels;
    const size_t pitch = ch == 4 ? 5 * 4 : PaddedPitch<uint8_t>(5 * ch);
    std::vector<uint8_t> image(pitch * 5, 10);
    for (uint8_t c = 0; c < ch; ++c) image[2 * pitch + 2 * ch + c] = 200;
    DynamicDefectColor(p.get(), image.data(), 5, 5);
    const uint8_t* centre = &image[2 * pitch + 2 * ch];
    if (ch == 1) {
      EXPECT_EQ(centre[0], 200) << "grey buffer";
      continue;
    }
    EXPECT_EQ(centre[0], 10);
    EXPECT_EQ(centre[2], 10);
    if (ch == 4) {
      EXPECT_EQ(centre[3], 200) << "the fourth sample is carried along";
    }
  }
}

}  // namespace
}  // namespace vantrel::pl
