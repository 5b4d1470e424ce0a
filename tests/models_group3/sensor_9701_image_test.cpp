// The 0x9701 sensor's register image as its boards send it: every register
// once in order, the known rows with the low-noise or the normal value, the
// zeros from where the description knows them, the rest unknown (never
// sent); a map known only by its first rows is an image without zeros.
#include <gtest/gtest.h>

#include <vector>

#include "models/common/sensor_9701_desc.h"

namespace vantrel {
namespace sensor_9701_image_test {

constexpr sensor9701::ImageRow kKnown[] = {{0x000, 0x10, 0x10}, {0x002, 0x0A, 0x0E}, {0x005, 0x3A, 0x4C}};

TEST(Sensor9701Image, RowsInRegisterOrder) {
  constexpr uint16_t kUnknown = 0xFFFF;  // a row not known here
  const struct {
    const char* name;
    uint16_t registers, zerosFrom;
    bool lowNoise;
    std::vector<uint16_t> values;  // by register
  } kCases[] = {
      {"low noise, zeros from 6", 8, 6, true, {0x10, kUnknown, 0x0A, kUnknown, kUnknown, 0x3A, 0, 0}},
      {"normal, zeros from 6", 8, 6, false, {0x10, kUnknown, 0x0E, kUnknown, kUnknown, 0x4C, 0, 0}},
      {"no zeros", 7, 7, false, {0x10, kUnknown, 0x0E, kUnknown, kUnknown, 0x4C, kUnknown}},
      // A known row past the image's end is not sent; a zero never hides a known row.
      {"short image", 4, 0, true, {0x10, 0, 0x0A, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<BulkRecord> records =
        sensor9701::ImageRecords(sensor9701::ImageOf(kKnown, c.registers, c.zerosFrom), c.lowNoise);
    ASSERT_EQ(c.values.size(), records.size());
    for (size_t reg = 0; reg < records.size(); ++reg) {
      SCOPED_TRACE(reg);
      if (c.values[reg] == kUnknown) {
        EXPECT_EQ(kBulkUnknownTarget, records[reg].target);
        EXPECT_EQ(1, records[reg].value);  // one row in its place
        continue;
      }
      EXPECT_EQ(kBoardTarget, records[reg].target);
      EXPECT_EQ(0x1000 + reg, records[reg].reg);
      EXPECT_EQ(c.values[reg], records[reg].value);
    }
  }
}

}  // namespace sensor_9701_image_test
}  // namespace vantrel
