// The gain rule of the conversion-gain sensors on the board-timed I/O-line
// boards, where a model test cannot reach its edges: no code below unity
// (nor for no gain at all), and the scale that counts from the high
// conversion gain.
#include <gtest/gtest.h>

#include "models/common/io_cg_sensor.h"

namespace vantrel {
namespace io_cg_rules_test {

TEST(IoCgGainCode, StepsOfThreeTenthsOfADecibelFromTheScaledGain) {
  const struct {
    uint32_t percent;
    double perPercent;
    uint16_t code;
  } cases[] = {
      {0, 0.01, 0},         // no logarithm: the lowest code
      {50, 0.01, 0},        // below unity: none
      {100, 0.01, 0},       // unity
      {200, 0.01, 20},      // 6.02 dB: 20.07 steps
      {1000, 0.01, 66},     // 20 dB: 66.67 steps
      {5000, 0.01, 113},    // the catalogue's largest gain: 113.26
      {65535, 0.01, 187},   // the largest percent: 187.76
      {59, 0.0167, 0},      // 0.985 of the high gain: none
      {60, 0.0167, 0},      // 1.002 of it: 0.06 steps
      {100, 0.0167, 14},    // unity is 1.67 of it: 14.85
      {5000, 0.0167, 128},  // 128.11
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.code, IoCgGainCode(c.percent, c.perPercent)) << c.percent << " x " << c.perPercent;
}

}  // namespace io_cg_rules_test
}  // namespace vantrel
