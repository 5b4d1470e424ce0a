/*
 * Checks lookup tables for YUV conversion and luma weighting: picked entries against literals, and
 * for YUV all 256 entries of five tables against products formed at run time.
 */
#include "pipeline/core/load_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::pl {
namespace {

TEST(LoadTables, YuvTermsTruncatedInSinglePrecision) {
  struct Entry {
    const int32_t* table;
    int index, value;
  };
  const YuvTables& t = kYuvTables;
  // clang-format off
  const Entry entries[] = {
      {t.y, 0, -18},     {t.y, 16, 0},        {t.y, 255, 278},     {t.crToR, 0, -204}, {t.crToR, 255, 202},
      {t.crToG, 255, 103}, {t.cbToG, 0, -50}, {t.cbToB, 0, -258}, {t.cbToB, 128, 0},
  };
  // clang-format on
  for (const Entry& e : entries) EXPECT_EQ(e.table[e.index], e.value) << e.index;
  // Every entry equals the same product formed at run time.
  const float factors[5] = {1.164f, 1.596f, 0.813f, 0.391f, 2.018f};
  const int32_t* tables[5] = {t.y, t.crToR, t.crToG, t.cbToG, t.cbToB};
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 256; ++i) {
      // The volatile read keeps the compiler from folding the product in advance.
      volatile float factor = factors[k];
      const float product = factor * static_cast<float>(i - (k == 0 ? 16 : 128));
      // Truncation goes toward zero: y[0] is 1.164 * -16 = -18.624, hence -18, not -19.
      EXPECT_EQ(tables[k][i], static_cast<int32_t>(std::trunc(product))) << k << " " << i;
    }
}

TEST(LoadTables, LumaWeights) {
  EXPECT_DOUBLE_EQ(kLumaTables.weight[0][255], 255 * 0.299);
  EXPECT_DOUBLE_EQ(kLumaTables.weight[2][100], 100 * 0.114);
  // The fraction is dropped, so white adds up to 76 + 149 + 29 = 254, not 255.
  EXPECT_EQ(kLumaTables.weight8[0][255], 76);
  EXPECT_EQ(kLumaTables.weight8[1][255], 149);
  EXPECT_EQ(kLumaTables.weight8[2][255], 29);
  EXPECT_EQ(kLumaTables.weight8[1][1], 0);
}

}  // namespace
}  // namespace vantrel::pl
