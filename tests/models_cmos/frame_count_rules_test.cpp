// The frame-counting boards' rule of exposure lines, where the two forms
// part: the whole-MHz clock of the integer form, and the limits both share.
#include <gtest/gtest.h>

#include "models/cmos/frame_count_sensor.h"

namespace vantrel {
namespace frame_count_rules_test {

TEST(FrameCountLines, EachRoundingByTable) {
  constexpr uint32_t kBeyond = 0xFFFFFFFFu;
  const struct {
    LineRounding rule;
    uint32_t timeUs;
    double clockMHz;
    int32_t line;
    uint32_t lines;
  } cases[] = {
      // 10000 x 74.25 / 2800 = 265.18: nearest 265.
      {LineRounding::kNearest, 10000, 74.25, 2800, 265},
      // The integer form counts 74 MHz: (740000 + 1400) / 2800 = 264.
      {LineRounding::kHalfUp, 10000, 74.25, 2800, 264},
      // 1000 x 27 / 432 = 62.5: both round the half up.
      {LineRounding::kNearest, 1000, 27, 432, 63},
      {LineRounding::kHalfUp, 1000, 27, 432, 63},
      // No line length, or a count past 32 bits: none.
      {LineRounding::kNearest, 1000, 27, 0, 0},
      {LineRounding::kHalfUp, 1000, 27, 0, 0},
      {LineRounding::kNearest, kBeyond, 1000, 1, 0},
      {LineRounding::kHalfUp, kBeyond, 1000, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.lines, LinesOf(c.rule, c.timeUs, c.clockMHz, c.line))
        << static_cast<int>(c.rule) << " " << c.timeUs << " us, L " << c.line;
}

}  // namespace frame_count_rules_test
}  // namespace vantrel
