// What the host works out for the board: region sets it can read out, their
// grid, and the denoise filter's coefficients.
#include <gtest/gtest.h>

#include "usb/board_checks.h"

namespace vantrel::test {
namespace {

TEST(BoardChecks, RegionsSideBySideAddUpTheirWidths) {
  const RECT sideBySide[] = {{0, 16, 64, 80}, {128, 16, 256, 80}};
  RECT out{};
  ASSERT_EQ(S_OK, ValidateRoiN(&out, sideBySide, 2, 8, 4, 8, 8));
  EXPECT_EQ(0, out.left);
  EXPECT_EQ(192, out.right);
  EXPECT_EQ(16, out.top);
  EXPECT_EQ(80, out.bottom);

  struct Case {
    const char* what;
    RECT a, b;
  };
  const Case bad[] = {
      {"left off the alignment", {4, 0, 68, 8}, {128, 0, 192, 8}},
      {"width off its alignment", {0, 0, 60, 8}, {128, 0, 192, 8}},
      {"overlapping columns", {0, 0, 64, 8}, {32, 0, 96, 8}},
  };
  for (const Case& c : bad) {
    const RECT regions[] = {c.a, c.b};
    RECT o{};
    EXPECT_EQ(E_INVALIDARG, ValidateRoiN(&o, regions, 2, 8, 4, 8, 8)) << c.what;
  }
}

TEST(BoardChecks, AGridSplitsIntoColumnsAndRows) {
  RECT grid[] = {{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 20, 10, 30}, {20, 20, 30, 30}};
  std::vector<Span> columns, rows;
  ASSERT_EQ(S_OK, SplitRoiN(grid, 4, &columns, &rows));
  EXPECT_EQ((std::vector<Span>{{0, 10}, {20, 30}}), columns);
  EXPECT_EQ((std::vector<Span>{{0, 10}, {20, 30}}), rows);
  grid[3].left += 1;
  grid[3].right += 1;
  EXPECT_EQ(E_INVALIDARG, SplitRoiN(grid, 4, &columns, &rows));
}

TEST(BoardChecks, DenoiseWidthsFollowTheStrength) {
  int16_t one[64] = {}, two[25] = {};
  EXPECT_EQ(8, CalcDenoiseTable(0, one, two));
  EXPECT_EQ(15, one[0]);
  EXPECT_EQ(0, one[1]);
  // Width 4 up to strength 30 in one dimension, then its second width grows
  // from 1 to 2: exp(-1/2) and exp(-1/8) of 15.
  ASSERT_EQ(0, CalcDenoiseTable(30, one, two));
  EXPECT_EQ(15, one[0]);
  EXPECT_EQ(14, one[1]);
  EXPECT_EQ(9, two[1]);
  ASSERT_EQ(0, CalcDenoiseTable(31, one, two));
  EXPECT_EQ(13, two[1]);
  EXPECT_LT(two[24], two[1]);
}

}  // namespace
}  // namespace vantrel::test
