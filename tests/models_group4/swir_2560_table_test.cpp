// The 2560 x 2048 short-wave-infrared sensor's common register table as the
// board's bridge receives it: board register 0x1000 + page with the
// register's low byte over the data byte, its known rows in their places
// around the unknown run, 87 rows in all, addresses rising.
#include <gtest/gtest.h>

#include <vector>

#include "models/common/swir_2560_sensor.h"

namespace vantrel::test {
namespace swir_2560_table_test {

using swir2560::kCommonTable;

struct Bridged {
  uint16_t reg, value;
};

// The known rows, read from the table's description: first eleven, then
// the last five.
const std::vector<Bridged> kHead = {{0x1002, 0xF780}, {0x1004, 0x4426}, {0x1004, 0x4826}, {0x1004, 0x4C26},
                                    {0x1004, 0x62A5}, {0x1004, 0x6300}, {0x1004, 0xD0FF}, {0x1004, 0xD10F},
                                    {0x1005, 0x80FF}, {0x1005, 0x810F}, {0x1006, 0x8020}};
const std::vector<Bridged> kTail = {
    {0x101C, 0x8EDE}, {0x101C, 0x8F00}, {0x101C, 0x92DE}, {0x101C, 0x9300}, {0x101C, 0xD1CC}};

TEST(Swir2560Table, KnownRowsAroundTheUnknownRun) {
  const size_t n = std::size(kCommonTable);
  ASSERT_EQ(n, kHead.size() + 1 + kTail.size());
  uint32_t rows = 0;
  for (size_t i = 0; i < n; ++i) {
    const RegRow& r = kCommonTable[i];
    if (i < kHead.size()) {
      EXPECT_EQ(r.reg, kHead[i].reg) << "row " << i;
      EXPECT_EQ(r.value, kHead[i].value) << "row " << i;
    } else if (i == kHead.size()) {
      EXPECT_EQ(r.reg, kUnknownRegister);
      EXPECT_EQ(r.value, 71);
    } else {
      EXPECT_EQ(r.reg, kTail[i - kHead.size() - 1].reg) << "row " << i;
      EXPECT_EQ(r.value, kTail[i - kHead.size() - 1].value) << "row " << i;
    }
    rows += r.reg == kUnknownRegister ? r.value : 1;
  }
  EXPECT_EQ(rows, 87u);
  EXPECT_EQ(rows, swir2560::kCommonRows);
  // Rows 5 to 11 are the run a cooled camera replaces.
  EXPECT_EQ(kCommonTable[swir2560::kCommonLevelsFirst].value, 0x62A5);
  EXPECT_EQ(kCommonTable[swir2560::kCommonLevelsFirst + swir2560::kCommonLevelsCount - 1].reg, 0x1006);
}

TEST(Swir2560Table, SensorAddressesRise) {
  int last = -1;
  for (const RegRow& r : kCommonTable) {
    if (r.reg == kUnknownRegister) continue;
    ASSERT_GE(r.reg, 0x1002);
    ASSERT_LE(r.reg, 0x101C);
    const int address = (r.reg - 0x1000) << 8 | r.value >> 8;
    EXPECT_GT(address, last);
    last = address;
  }
}

}  // namespace swir_2560_table_test
}  // namespace vantrel::test
