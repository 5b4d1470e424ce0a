// What is known of the default tone tables of the group's cameras: each
// table is 0 below its first non-zero entry, rises without falling, holds
// the documented entries at 16, 32, 64, 128 and 192 and is the identity from
// its documented entry on; the four tables that cameras of group 20 start
// with too agree with what is known of theirs wherever both know an entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "models/common/cmos_curve_tables.h"
#include "models/group21/tone_tables.h"

namespace vantrel::test::cases {
namespace group21_tone_tables_test {

using namespace vantrel::group21;

struct Sheet {
  const cmoscurves::PartialCurve& table;
  uint16_t firstNonZero, identityFrom;
  uint8_t at[5];  // entries 16, 32, 64, 128, 192
};

// clang-format off
const Sheet kSheets[] = {
    {tones::kTable1, 2, 173, {15, 33, 67, 132, 192}},
    {tones::kTable2, 2, 216, {15, 32, 66, 131, 190}},
    {tones::kTable3, 4, 216, {12, 29, 63, 127, 190}},
    {tones::kTable4, 10, 224, {3, 18, 54, 120, 187}},
    {tones::kTable5, 13, 222, {1, 18, 55, 121, 189}},
    {tones::kTable6, 2, 223, {13, 30, 64, 127, 188}},
    {tones::kTable7, 11, 216, {2, 21, 58, 125, 190}},
    {tones::kTable8, 11, 222, {2, 21, 57, 123, 189}},
    {tones::kTable9, 2, 225, {11, 27, 60, 121, 186}},
    {tones::kTable10, 12, 226, {2, 20, 55, 117, 181}},
    {tones::kTable11, 8, 225, {7, 24, 58, 120, 185}},
    {tones::kTable12, 13, 225, {1, 16, 52, 119, 185}},
    {tones::kTable13, 13, 223, {1, 17, 53, 121, 188}},
    {tones::kTable14, 11, 224, {2, 16, 51, 119, 185}},
};
// clang-format on

std::map<int, int> Entries(const cmoscurves::PartialCurve& c) {
  std::map<int, int> m;
  for (uint32_t i = 0; i < c.count; ++i) m[c.points[i].index] = c.points[i].value;
  return m;
}

TEST(Group21ToneTables, KnownEntriesAsDocumented) {
  const int sampled[] = {16, 32, 64, 128, 192};
  int table = 0;
  for (const Sheet& s : kSheets) {
    SCOPED_TRACE(testing::Message() << "T" << ++table);
    const std::map<int, int> e = Entries(s.table);
    EXPECT_EQ(e.size(), s.table.count);  // no entry twice
    EXPECT_EQ(s.table.identityFrom, s.identityFrom);
    for (int i = 0; i < s.firstNonZero; ++i) {
      ASSERT_EQ(e.count(i), 1u) << i;
      EXPECT_EQ(e.at(i), 0) << i;
    }
    for (int k = 0; k < 5; ++k) {
      ASSERT_EQ(e.count(sampled[k]), 1u) << sampled[k];
      EXPECT_EQ(e.at(sampled[k]), s.at[k]) << sampled[k];
    }
    int last = 0;
    for (const auto& [index, value] : e) {
      EXPECT_GE(value, last) << index;
      if (index >= s.identityFrom) {
        EXPECT_EQ(value, index);
      }
      if (index >= s.firstNonZero) {
        EXPECT_GT(value, 0) << index;
      }
      last = value;
    }
  }
}

TEST(Group21ToneTables, SharedTablesAgreeWithGroup20s) {
  const struct {
    const cmoscurves::PartialCurve& ours;
    const cmoscurves::PartialCurve& theirs;
  } pairs[] = {{tones::kTable1, cmoscurves::kCurve3150kpe},
               {tones::kTable2, cmoscurves::kCurve4900kpa},
               {tones::kTable3, cmoscurves::kCurvePllColour},
               {tones::kTable4, cmoscurves::kCurveD}};
  int n = 0;
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << "T" << ++n);
    EXPECT_EQ(p.ours.identityFrom, p.theirs.identityFrom);
    const std::map<int, int> ours = Entries(p.ours), theirs = Entries(p.theirs);
    int common = 0;
    for (const auto& [index, value] : ours) {
      if (!theirs.count(index)) continue;
      ++common;
      EXPECT_EQ(theirs.at(index), value) << index;
    }
    EXPECT_GE(common, 3);
  }
}

}  // namespace group21_tone_tables_test
}  // namespace vantrel::test::cases
