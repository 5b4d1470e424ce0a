// Row and column defect segments of RGB888 frames: each sample of the
// segment takes the mean of the same sample one line away on both sides,
// or a copy of the one line that exists.
#include <gtest/gtest.h>

#include <vector>

#include "pipeline/filters/defect_correct.h"

namespace vantrel::pl {
namespace defect_rgb888_test {

constexpr int kW = 4, kH = 3;

DefectEntry Segment(uint8_t kind, int16_t first, int16_t last, int16_t line) {
  DefectEntry e{};
  e.x = first, e.y = last, e.kind = kind;
  SetSegmentLine(e, line);
  return e;
}

DefectMap MapOf(std::vector<DefectEntry> entries) {
  DefectMap map;
  map.key.rect[2] = kW, map.key.rect[3] = kH;
  map.count = int32_t(entries.size());
  map.entries = std::move(entries);
  return map;
}

// Sample c of pixel (x, y) is 10 x y + 3 x + c + 1 (distinct and small).
std::vector<uint8_t> Frame() {
  std::vector<uint8_t> f(size_t(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c) f[size_t(y * kW + x) * 3 + c] = uint8_t(40 * y + 3 * x + c + 1);
  return f;
}

uint8_t At(const std::vector<uint8_t>& f, int x, int y, int c) { return f[size_t(y * kW + x) * 3 + size_t(c)]; }

TEST(DefectRgb888, SegmentsPerChannel) {
  struct Case {
    DefectEntry entry;
    // Expected sample of (x, y, c) given the untouched frame; -1 = unchanged.
    int (*want)(const std::vector<uint8_t>&, int x, int y, int c);
  };
  const Case cases[] = {
      // Row 1, columns 1..3: mean of rows 0 and 2.
      {Segment(kDefectRow, 1, 3, 1),
       [](const std::vector<uint8_t>& f, int x, int y, int c) {
         return y == 1 && x >= 1 ? (At(f, x, 0, c) + At(f, x, 2, c)) >> 1 : -1;
       }},
      // Row 2 is the last: a copy of row 1.
      {Segment(kDefectRow, 0, 2, 2),
       [](const std::vector<uint8_t>& f, int x, int y, int c) { return y == 2 && x <= 2 ? At(f, x, 1, c) : -1; }},
      // Column 0, rows 0..2: a copy of column 1.
      {Segment(kDefectColumn, 0, 2, 0),
       [](const std::vector<uint8_t>& f, int x, int y, int c) { return x == 0 ? At(f, 1, y, c) : -1; }},
      // Column 2, rows 0..1: mean of columns 1 and 3.
      {Segment(kDefectColumn, 0, 1, 2),
       [](const std::vector<uint8_t>& f, int x, int y, int c) {
         return x == 2 && y <= 1 ? (At(f, 1, y, c) + At(f, 3, y, c)) >> 1 : -1;
       }},
  };
  for (const Case& k : cases) {
    const std::vector<uint8_t> before = Frame();
    std::vector<uint8_t> f = before;
    CorrectDefectRgb888(MapOf({k.entry}), f.data());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) {
          const int want = k.want(before, x, y, c);
          EXPECT_EQ(At(f, x, y, c), want < 0 ? At(before, x, y, c) : want)
              << "kind " << int(k.entry.kind) << " at " << x << "," << y << "," << c;
        }
  }
}

}  // namespace defect_rgb888_test
}  // namespace vantrel::pl
