// The colour 0x294A cameras' staged gain as a table: the digital stage and
// the 11-bit code of the scaled gain, the offset of the fast link's 8-bit
// top speed, the conversion-gain register of the unbinned readouts.
#include <gtest/gtest.h>

#include "models/common/staged_gain_294a.h"

namespace vantrel::sensor294a {
namespace staged_gain_294a_test {

TEST(StagedGain294a, StageCodeOffsetAndHighGain) {
  const struct {
    uint16_t percent;
    bool unbinned, offsetApplies;
    uint16_t code;
    uint8_t stage;
    uint16_t offset;
    uint8_t highGain;
  } cases[] = {
      {100, true, true, 0, 0, 0, 1},        // unity: x = 1, offset 4 x 0
      {100, false, false, 211, 0, 0, 0},    // 1.115: trunc(2048 - 1836.77)
      {1600, true, true, 1920, 0, 36, 1},   // 16; 4 x trunc(36000 / 4000)
      {1600, false, true, 1933, 0, 0, 0},   // 17.84; no offset when binned
      {1999, true, false, 1945, 0, 0, 1},   // 19.99: still stage 0
      {2000, true, true, 1843, 1, 44, 1},   // 20 halved to 10
      {5000, true, true, 1884, 2, 116, 1},  // 50 quartered to 12.5
      {5000, true, false, 1884, 2, 0, 1},   // the offset off
      {5000, false, false, 1901, 2, 0, 0},  // 55.75 quartered to 13.9375
      {8000, true, true, 1843, 3, 188, 1},  // 80 by 8 to 10
      {50, true, true, 0, 0, 0, 1},         // 0.5: -2048 wraps to 0 in 11 bits; the offset truncates to 0
      {0, true, true, 0, 0, 0, 1},          // no reciprocal: unity's code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    SCOPED_TRACE(c.unbinned);
    const StagedGain g = StagedGainOf(c.percent, c.unbinned, c.offsetApplies);
    EXPECT_EQ(c.code, g.code);
    EXPECT_EQ(c.stage, g.stage);
    EXPECT_EQ(c.offset, g.offset);
    EXPECT_EQ(c.highGain, g.highGain);
  }
}

}  // namespace staged_gain_294a_test
}  // namespace vantrel::sensor294a
