// The gain rule that counts from the conversion gain the sensor is in, at
// the edges a model test does not reach: no code below unity (nor for no
// gain at all), the high conversion gain's 1.67 and the largest percent.
#include <gtest/gtest.h>

#include "models/core/cg_gain_rule.h"

namespace vantrel {
namespace cg_gain_rule_test {

TEST(CgModeGainCode, StepsOfThreeTenthsOfADecibelFromTheConversionGain) {
  const struct {
    uint32_t percent;
    bool high;
    uint16_t code;
  } cases[] = {
      {0, false, 0},       // no logarithm: the lowest code
      {50, false, 0},      // below unity: none
      {100, false, 0},     // unity in the low conversion gain
      {200, false, 20},    // 6.02 dB: 20.07 steps
      {5000, false, 113},  // 113.26
      {59, true, 0},       // 0.985 of unity once counted 1.67 times: none
      {60, true, 0},       // 1.002: 0.06 steps
      {100, true, 14},     // 1.67: 14.85 steps
      {1000, true, 81},    // 81.51
      {5000, true, 128},   // 128.11
      {65535, true, 202},  // the largest percent: 202.61
  };
  for (const auto& c : cases) EXPECT_EQ(CgModeGainCode(c.percent, c.high), c.code) << c.percent << "% high " << c.high;
}

}  // namespace cg_gain_rule_test
}  // namespace vantrel
