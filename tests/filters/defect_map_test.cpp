#include <gtest/gtest.h>

#include <vector>

#include "pipeline/filters/defect_map.h"

namespace vantrel::pl {
namespace {

DefectEntry Point(int16_t x, int16_t y, uint8_t kind = kDefectAuto, std::vector<std::pair<int, int>> n = {}) {
  DefectEntry e{};
  e.x = x, e.y = y, e.kind = kind;
  for (size_t i = 0; i < n.size(); ++i) e.dx[i] = int8_t(n[i].first), e.dy[i] = int8_t(n[i].second);
  return e;
}

DefectEntry Segment(uint8_t kind, int16_t first, int16_t last, int16_t line) {
  DefectEntry e{};
  e.x = first, e.y = last, e.kind = kind;
  SetSegmentLine(e, line);
  return e;
}

DefectList ListOf(const std::vector<DefectEntry>& entries, uint16_t resolution = 0) {
  return DefectList{0, resolution, int32_t(entries.size()), 0, entries.data()};
}

std::vector<std::pair<int, int>> Neighbours(const DefectEntry& e) {
  std::vector<std::pair<int, int>> out;
  const int n = e.kind == kDefectInterior ? 4 : e.kind;
  for (int i = 0; i < n; ++i) out.emplace_back(e.dx[i], e.dy[i]);
  return out;
}

struct AutoCase {
  int16_t x, y;
  int spacing;
  uint8_t kind;
  std::vector<std::pair<int, int>> neighbours;
};

TEST(CalDefect, AutomaticDefectsTakeTheNeighboursInsideTheFrame) {
  const AutoCase cases[] = {
      {0, 0, 2, 2, {{2, 0}, {0, 2}}},
      {99, 99, 2, 2, {{-2, 0}, {0, -2}}},
      {0, 0, 1, 2, {{1, 0}, {0, 1}}},
      {99, 99, 1, 2, {{-1, 0}, {0, -1}}},
      {0, 99, 2, 2, {{0, -2}, {2, 0}}},
      {99, 0, 2, 2, {{-2, 0}, {0, 2}}},
      {50, 0, 2, 3, {{-2, 0}, {2, 0}, {0, 2}}},
      {50, 99, 2, 3, {{-2, 0}, {2, 0}, {0, -2}}},
      {99, 50, 2, 3, {{0, -2}, {-2, 0}, {0, 2}}},
      {1, 50, 2, 3, {{0, -2}, {2, 0}, {0, 2}}},
      {5, 5, 2, 5, {{0, -2}, {0, 2}, {-2, 0}, {2, 0}}},
  };
  for (const AutoCase& c : cases) {
    const std::vector<DefectEntry> stored{Point(c.x, c.y)};
    DefectMap map;
    ASSERT_NE(CalDefect(&map, ListOf(stored), 100, 100, nullptr, c.spacing), nullptr);
    ASSERT_EQ(map.count, 1) << c.x << "," << c.y;
    EXPECT_EQ(map.entries[0].kind, c.kind) << c.x << "," << c.y;
    EXPECT_EQ(Neighbours(map.entries[0]), c.neighbours) << c.x << "," << c.y;
  }
}

TEST(CalDefect, DropsWhatLeavesTheFrameAndLimitsSegments) {
  const std::vector<DefectEntry> stored{
      Point(98, 10, 3, {{-2, 0}, {2, 0}, {0, 2}}),  // (2, 0) leaves the frame
      Point(100, 10),                               // outside
      Point(-1, 10, 1, {{1, 0}}),                   // outside
      Point(4, 4, 1, {{-8, 0}}),                    // its only neighbour is outside
      Segment(kDefectRow, -4, 300, 7),              // limited to 0..99
      Segment(kDefectRow, 150, 200, 8),             // both ends become 99
      Segment(kDefectColumn, 5, 2, 3),              // inverted
      Segment(kDefectColumn, 0, 10, 100),           // column outside
      Point(7, 7, kDefectInterior),                 // not a stored kind
  };
  DefectMap map;
  ASSERT_NE(CalDefect(&map, ListOf(stored), 100, 100, nullptr, 2), nullptr);
  ASSERT_EQ(map.count, 2);
  EXPECT_EQ(map.entries[0].kind, 2);
  EXPECT_EQ(Neighbours(map.entries[0]), (std::vector<std::pair<int, int>>{{-2, 0}, {0, 2}}));
  EXPECT_EQ(map.entries[1].kind, kDefectRow);
  EXPECT_EQ(map.entries[1].x, 0);
  EXPECT_EQ(map.entries[1].y, 99);
  EXPECT_EQ(SegmentLine(map.entries[1]), 7);
  EXPECT_EQ(stored[4].x, -4) << "the stored list is never changed";
}

TEST(CalDefect, RegionMovesEntriesIntoItsOwnCoordinates) {
  const std::vector<DefectEntry> stored{Point(120, 60), Segment(kDefectColumn, 40, 90, 150), Point(10, 10)};
  const int32_t roi[4] = {100, 50, 200, 90};
  DefectMap map;
  ASSERT_NE(CalDefect(&map, ListOf(stored), 1000, 800, roi, 2), nullptr);
  ASSERT_EQ(map.count, 2);
  EXPECT_EQ(map.entries[0].x, 20);
  EXPECT_EQ(map.entries[0].y, 10);
  EXPECT_EQ(map.entries[0].kind, kDefectInterior);
  EXPECT_EQ(map.entries[1].x, 0);
  EXPECT_EQ(map.entries[1].y, 39);
  EXPECT_EQ(SegmentLine(map.entries[1]), 50);
}

// A map is bound to the geometry and the list it was built for: a region,
// a frame size or a list of another resolution rebuilds it, and mapping into
// two regions in turn gives what each gives alone.
TEST(CalDefect, MapFollowsGeometryAndList) {
  const std::vector<DefectEntry> stored{Point(120, 60), Point(30, 30)};
  const int32_t a[4] = {100, 50, 200, 90}, b[4] = {0, 0, 64, 64};
  DefectMap alone, shared;
  CalDefect(&alone, ListOf(stored), 1000, 800, b, 1);
  CalDefect(&shared, ListOf(stored), 1000, 800, a, 1);
  CalDefect(&shared, ListOf(stored), 1000, 800, b, 1);
  ASSERT_EQ(shared.count, alone.count);
  EXPECT_EQ(shared.entries[0].x, alone.entries[0].x);
  EXPECT_EQ(shared.entries[0].y, alone.entries[0].y);

  DefectMap full;
  CalDefect(&full, ListOf(stored), 1000, 800, nullptr, 1);
  EXPECT_EQ(full.count, 2);
  CalDefect(&full, ListOf(stored), 100, 100, nullptr, 1);
  EXPECT_EQ(full.count, 1) << "a smaller resolution drops the pixel at (120, 60)";

  // A longer list of another resolution with the same frame size.
  const std::vector<DefectEntry> longer{Point(1, 1), Point(2, 50), Point(3, 50), Point(4, 50)};
  CalDefect(&full, ListOf(longer, 1), 100, 100, nullptr, 1);
  EXPECT_EQ(full.count, 4);
}

}  // namespace
}  // namespace vantrel::pl
