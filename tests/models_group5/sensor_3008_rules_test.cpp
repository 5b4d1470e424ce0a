// The 3008 x 3008 sensor's exposure rule at its edges in each resolution
// (the shutter counted in pairs or not, the frame stretched, a line length
// of 0, a resolution the sensor has no mode for) and its line lengths by
// link, sample width and low noise.
#include <gtest/gtest.h>

#include "models/common/sensor_3008_rules.h"

namespace vantrel::sensor3008 {
namespace sensor_3008_rules_test {

TEST(Sensor3008Rules, ExposureShutterAndFrame) {
  // Window 3008 rows: the frame's base is 3056, an exposure fits while it is
  // below 3053 lines. At line 1720 3052 lines are 72,898 us, 3053 lines
  // 72,922 us ((72 x t + 860) / 1720).
  const struct {
    const char* name;
    uint32_t micros, line, height;
    uint8_t res;
    bool lowNoise;
    uint32_t shutter, frame;
    int64_t time;
  } cases[] = {
      // (72000 + 590) / 1180 = 61 lines: (3056 - 61) / 2, F = 1180 x 3056 - 21.6e6.
      {"full, pairs of lines", 1000, 1180, 3008, 0, false, 1497, 3056, -17993920},
      {"full, low noise: lines", 72898, 1720, 3008, 0, true, 4, 3056, -16343680},
      {"full, pairs below base - 3", 72898, 1720, 3008, 0, false, 2, 3056, -16343680},
      {"at base - 3 the frame is the lines and 3", 72922, 1720, 3008, 0, true, 3, 3056, -16343680},
      {"stretched", 1000000, 1720, 3008, 0, true, 3, 41863, 50404360},
      // Binned 2 x 2: lines; 3 x 3: pairs. 1000 us at 750 is 96 lines.
      {"2 x 2", 1000, 750, 1500, 1, false, 1548 - 96, 1548, 750 * 1548 - 21600000},
      {"3 x 3", 1000, 370, 998, 2, false, (1046 - 195) >> 1, 1046, 370 * 1046 - 21600000},
      // No line length counts one line; no mode: the base frame, shutter 3.
      {"no line length", 1000, 0, 3008, 0, true, 3055, 3056, -21600000},
      {"no such mode", 1000000, 1180, 3008, 3, false, 3, 3056, 1180 * 3056 - 21600000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Exposure e = ExposureOf(c.micros, c.line, c.height, c.res, c.lowNoise);
    EXPECT_EQ(c.shutter, e.shutter);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_EQ(static_cast<uint64_t>(c.time) & 0xFFFFFFFFFFFFull, e.time & 0xFFFFFFFFFFFFull);
  }
}

TEST(Sensor3008Rules, LineLengthBySpeedResolutionLinkDepthAndNoise) {
  const struct {
    uint16_t speed;
    uint8_t res;
    bool fast, wide, lowNoise;
    uint32_t line;
  } cases[] = {
      {0, 0, true, true, true, 3560},   {0, 0, true, true, false, 2360},  {1, 0, true, false, true, 1152},
      {2, 0, true, false, false, 590},  {9, 0, true, false, false, 590},  {0, 1, true, true, true, 1500},
      {1, 2, true, false, false, 496},  {2, 5, true, false, false, 370},  {0, 0, false, true, true, 28320},
      {1, 1, false, false, true, 4740}, {2, 2, false, true, false, 4440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << ", resolution " << int{c.res});
    EXPECT_EQ(c.line, LineOf(c.speed, c.res, c.fast, c.wide, c.lowNoise));
  }
}

}  // namespace sensor_3008_rules_test
}  // namespace vantrel::sensor3008
