#include <gtest/gtest.h>

#include <vector>

#include "base/dllcfg.h"
#include "pipeline/filters/defect_correct.h"
#include "pipeline/pipeline_fixture.h"

namespace vantrel::pl {
namespace {

DefectMap MapOf(int32_t w, int32_t h, std::vector<DefectEntry> entries) {
  DefectMap map;
  map.key.rect[2] = w, map.key.rect[3] = h;
  map.count = int32_t(entries.size());
  map.entries = std::move(entries);
  return map;
}

DefectEntry Entry(int16_t x, int16_t y, uint8_t kind) {
  DefectEntry e{};
  e.x = x, e.y = y, e.kind = kind;
  return e;
}

TEST(CorrectDefect, InteriorPixelTakesTheMeanOfItsFourNeighbours) {
  std::vector<uint16_t> frame(8 * 8, 0);
  frame[1 * 8 + 4] = 10, frame[5 * 8 + 4] = 20, frame[3 * 8 + 2] = 30, frame[3 * 8 + 6] = 41, frame[3 * 8 + 4] = 999;
  CorrectDefectBayer(MapOf(8, 8, {Entry(4, 3, kDefectInterior)}), frame.data());
  EXPECT_EQ(frame[3 * 8 + 4], 25);

  std::vector<uint8_t> mono(5 * 5, 0);
  mono[1 * 5 + 2] = 10, mono[3 * 5 + 2] = 20, mono[2 * 5 + 1] = 30, mono[2 * 5 + 3] = 41, mono[2 * 5 + 2] = 255;
  CorrectDefectMono(MapOf(5, 5, {Entry(2, 2, kDefectInterior)}), mono.data());
  EXPECT_EQ(mono[2 * 5 + 2], 25);
}

TEST(CorrectDefect, ListedNeighboursAndLaterEntriesSeeEarlierResults) {
  std::vector<uint8_t> frame(6 * 6, 90);
  DefectEntry first = Entry(0, 0, 2);
  first.dx[0] = 2, first.dy[1] = 2;
  DefectEntry second = Entry(2, 2, 1);
  second.dx[0] = -2, second.dy[0] = -2;
  frame[0] = 0, frame[2] = 10, frame[2 * 6] = 21;
  CorrectDefectBayer(MapOf(6, 6, {first, second}), frame.data());
  EXPECT_EQ(frame[0], 15);
  EXPECT_EQ(frame[2 * 6 + 2], 15);
}

// Segments at every line of a small frame: the mean of both sides, a copy of
// the one side that exists, and nothing read outside the frame.
TEST(CorrectDefect, SegmentsUseTheLinesOnEitherSide) {
  struct Case {
    int16_t line;
    uint8_t expected;
  };
  const Case cases[] = {{0, 12}, {1, 13}, {2, 12}, {3, 13}, {4, 12}, {5, 13}};  // rows r hold 10 + r
  for (const Case& c : cases) {
    std::vector<uint8_t> frame(4 * 6);
    for (int r = 0; r < 6; ++r)
      for (int x = 0; x < 4; ++x) frame[size_t(r) * 4 + size_t(x)] = uint8_t(10 + r);
    DefectEntry row = Entry(1, 2, kDefectRow);
    SetSegmentLine(row, c.line);
    CorrectDefectBayer(MapOf(4, 6, {row}), frame.data());
    EXPECT_EQ(frame[size_t(c.line) * 4 + 1], c.expected) << c.line;
    EXPECT_EQ(frame[size_t(c.line) * 4 + 0], 10 + c.line) << "outside the segment";
  }
  std::vector<uint8_t> tiny(4 * 2, 7);
  DefectEntry row = Entry(0, 3, kDefectRow);
  CorrectDefectBayer(MapOf(4, 2, {row}), tiny.data());  // no row two away
  EXPECT_EQ(tiny, std::vector<uint8_t>(8, 7));
}

TEST(CorrectDefect, ColumnSegmentOnMonoFrame) {
  std::vector<uint16_t> frame(5 * 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) frame[size_t(y) * 5 + size_t(x)] = uint16_t(100 * x);
  DefectEntry column = Entry(0, 2, kDefectColumn);
  SetSegmentLine(column, 2);
  CorrectDefectMono(MapOf(5, 3, {column}), frame.data());
  for (int y = 0; y < 3; ++y) EXPECT_EQ(frame[size_t(y) * 5 + 2], 200);
}

TEST(CorrectDefect, YuvAndRgb888) {
  std::vector<uint8_t> yuv(4 * 3 * 2, 0);
  auto at = [&](int x, int y) -> uint8_t& { return yuv[size_t(y) * 8 + size_t(x) * 2]; };
  at(1, 0) = 10, at(1, 2) = 20, at(1, 1) = 255;
  at(2, 0) = 40, at(2, 2) = 80, at(2, 1) = 255;
  yuv[1 * 8 + 2 * 2 + 1] = 77;  // chroma byte of pixel (2, 1)
  CorrectDefectYuv(MapOf(4, 3, {Entry(1, 1, kDefectInterior), Entry(2, 1, kDefectInterior)}), yuv.data());
  EXPECT_EQ(at(1, 1), 15);                       // odd: above and below only
  EXPECT_EQ(at(2, 1), (40 + 80 + 15 + 0) >> 2);  // even: sees the corrected left pixel
  EXPECT_EQ(yuv[1 * 8 + 2 * 2 + 1], 77);

  std::vector<uint8_t> rgb(3 * 3 * 3, 0);
  for (int c = 0; c < 3; ++c) rgb[(1 * 3 + 0) * 3 + size_t(c)] = uint8_t(4 * (c + 1));  // left of centre
  rgb[(1 * 3 + 1) * 3] = 255;
  DefectEntry listed = Entry(1, 1, 1);
  listed.dx[0] = -1;
  DefectEntry row = Entry(0, 2, kDefectRow);
  SetSegmentLine(row, 2);
  CorrectDefectRgb888(MapOf(3, 3, {listed, row}), rgb.data());
  EXPECT_EQ(rgb[(1 * 3 + 1) * 3 + 0], 4);
  EXPECT_EQ(rgb[(1 * 3 + 1) * 3 + 1], 8);
  EXPECT_EQ(rgb[(1 * 3 + 1) * 3 + 2], 12);
}

struct DefectCorrectTest : ::testing::Test {
  test::Fixture fixture;
  void TearDown() override { MutableCfg() = DllCfg{}; }
};

TEST_F(DefectCorrectTest, RunsOnlyWithBothSwitchesAndMapsTheRegion) {
  auto p = fixture.New<uint8_t>();
  ASSERT_TRUE(p);
  const std::vector<DefectEntry> stored{DefectEntry{120, 60, {}, {}, kDefectAuto, 0}};
  const DefectList list{3, 0, 1, 0, stored.data()};
  const int32_t roi[4] = {100, 50, 140, 80};
  auto frame = [] {
    std::vector<uint8_t> f(40 * 30, 50);
    f[10 * 40 + 20] = 255;
    return f;
  };
  std::vector<uint8_t> f = frame();
  MutableCfg().EnableDefect = false;
  PL_DefectCorrect(p.get(), list, 1000, 800, f.data(), roi);
  EXPECT_EQ(f[10 * 40 + 20], 255);
  MutableCfg().EnableDefect = true;
  PL_SetDefectEnable(p.get(), false);
  PL_DefectCorrect(p.get(), list, 1000, 800, f.data(), roi);
  EXPECT_EQ(f[10 * 40 + 20], 255);
  PL_SetDefectEnable(p.get(), true);
  PL_DefectCorrect(p.get(), list, 1000, 800, f.data(), roi);
  EXPECT_EQ(f[10 * 40 + 20], 50);

  // An index beyond the 32 maps corrects nothing.
  f = frame();
  const DefectList far{32, 0, 1, 0, stored.data()};
  PL_DefectCorrect(p.get(), far, 1000, 800, f.data(), roi);
  EXPECT_EQ(f[10 * 40 + 20], 255);
}

}  // namespace
}  // namespace vantrel::pl
