// The 5440 x 3648 sensor's timing rules at the 49.005 MHz line clock at
// their edges, as tables (the library-level transcripts cover the ordinary
// values): no precise rate yet, no line, exposures past the frame and past
// 32 bits of lines, modes past the table, shares that round.
#include <gtest/gtest.h>

#include "models/common/sensor_5440_rules.h"

namespace vantrel {
namespace sensor_5440_rules_test {

TEST(Sensor5440Rules, Exposure) {
  const struct {
    uint32_t micros, line, precise;
    uint8_t mode;
    uint32_t ticks, lines, frame, shutter;
  } rows[] = {
      // trunc(2597.265) ticks, trunc(2388.265 / 690) = 3 lines in 3737.
      {53, 690, 190, 0, 2597, 3, 3737, 3734},
      // A mode past the table reads as the full resolution.
      {53, 690, 190, 5, 2597, 3, 3737, 3734},
      // No precise rate yet: the shortest frame, 3728.
      {2000, 690, 0, 0, 98010, 141, 3728, 3587},
      // No line: one line in the mode's shortest frame.
      {100, 0, 190, 1, 4900, 1, 3713, 3712},
      // 60 s at the shortest line: trunc((2,940,300,000 - 135) / 2) lines
      // stretch the rate's frame of 24,502,500 to the lines + 15.
      {60000000, 2, 10, 2, 2940300000u, 1470149932u, 1470149947u, 15},
      // 2^32 lines and more: all ones, the frame all ones too.
      {4000000000u, 2, 10, 2, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 15},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us, line " << r.line << ", mode " << int{r.mode});
    const sensor5440::Exposure e = sensor5440::ExposureOf(r.micros, r.line, r.precise, r.mode);
    EXPECT_EQ(e.ticks, r.ticks);
    EXPECT_EQ(e.lines, r.lines);
    EXPECT_EQ(e.frame, r.frame);
    EXPECT_EQ(e.shutter, r.shutter);
  }
}

TEST(Sensor5440Rules, LinesAndRates) {
  const struct {
    uint32_t base, percent, line;
  } lines[] = {{690, 100, 690}, {690, 0, 690}, {909, 100, 910}, {8193, 1, 0xFFFE},
               {1, 1, 100},     {1, 100, 2},   {0, 50, 2}};
  for (const auto& r : lines) EXPECT_EQ(sensor5440::LineOfBandwidth(r.base, r.percent), r.line) << r.base;
  EXPECT_EQ(sensor5440::BaseLine(0, false, true), 16386u);
  EXPECT_EQ(sensor5440::BaseLine(2, true, true), 220u);
  EXPECT_EQ(sensor5440::MaxFrameRate(3728, 690), 190u);
  EXPECT_EQ(sensor5440::MaxFrameRate(3728, 0), 0u);
  EXPECT_EQ(sensor5440::MinFrameRate(690), 11u);
  EXPECT_EQ(sensor5440::MinFrameRate(0), 7480u);  // as at one tick a line
}

}  // namespace sensor_5440_rules_test
}  // namespace vantrel
