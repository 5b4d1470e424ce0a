// The chamber sensor's six bytes as the monochrome 9568 x 6380 camera reads
// them: temperature and humidity at both ends of their scales and between,
// each a 16-bit field of its own (a negative temperature must not reach the
// humidity).
#include <gtest/gtest.h>

#include "models/group16/cooled_9568_desc.h"

namespace vantrel {
namespace chamber_reading_test {

TEST(Cooled9568Chamber, ScaleEnds) {
  struct Case {
    uint8_t bytes[6];
    int16_t tenthsC, tenthsRh;
  };
  const Case cases[] = {
      {{0x00, 0x00, 0xAA, 0x00, 0x00, 0xAA}, -450, -60},
      {{0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00}, 1300, 1190},
      // 0x4000: 16384 x 1750 / 65535 = 437.5 -> 437; 16384 x 1250 / 65535 =
      // 312.5 -> 312. Bytes 2 and 5 are not read.
      {{0x40, 0x00, 0xFF, 0x40, 0x00, 0xFF}, -13, 252},
  };
  for (const Case& c : cases) {
    const cooled9568::ChamberReading r = cooled9568::ChamberOf(c.bytes);
    EXPECT_EQ(c.tenthsC, r.tenthsC) << int(c.bytes[0]);
    EXPECT_EQ(c.tenthsRh, r.tenthsRh) << int(c.bytes[3]);
  }
}

}  // namespace chamber_reading_test
}  // namespace vantrel
