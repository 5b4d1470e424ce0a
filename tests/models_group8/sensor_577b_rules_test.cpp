// The chip-0x577B sensor's rules as tables: the frame that halves past
// 65000 lines, the window's first column in the binned modes, the line
// length that stops at 16 bits when doubled.
#include <gtest/gtest.h>

#include "models/common/sensor_577b_desc.h"
#include "models/group08/mtr3cmos12310kpa.h"

namespace vantrel::sensor577b {
namespace sensor_577b_rules_test {

TEST(Sensor577bRules, ExposureHalvesFramesPast65000Lines) {
  // A line of 480 clocks: (480 t - 1936) / 480 = t - 5 lines.
  const struct {
    uint32_t timeUs;
    uint32_t lines, frame, shift;
  } cases[] = {
      {1000, 995, 3130, 0},       // below 3040 + 68 lines: F = 3040 + 90
      {3113, 3108, 3130, 0},      // at 3108: lines + 22, the same 3130
      {64983, 64978, 65000, 0},   // F = 65000 is kept
      {64984, 32489, 32500, 1},   // 65001: halved once, lines too
      {260000, 32499, 32502, 3},  // 259995 + 22 = 260017: three halvings
      {3, 8, 3130, 0},            // shorter than the offset: the least 8 lines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeUs);
    const Exposure e = ExposureOf(c.timeUs, 480, 3040);
    EXPECT_EQ(c.lines, e.lines);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_EQ(c.shift, e.shift);
  }
}

TEST(Sensor577bRules, BinnedWindowsFirstColumn) {
  const struct {
    uint8_t mode;
    uint16_t x;
    uint16_t xs, xe;
  } cases[] = {
      {0, 4, 4, 4 + 256 + 7}, {1, 0, 0, 2 * 264 - 1}, {1, 4, 0, 2 * 264 - 1},        {1, 8, 8, 8 + 2 * 264 - 1},
      {2, 4, 0, 4 * 264 - 1}, {2, 8, 0, 4 * 264 - 1}, {2, 12, 16, 16 + 4 * 264 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.mode} << "/" << c.x);
    const Window w = WindowOf(c.mode, 256, 376, c.x, 0);
    EXPECT_EQ(c.xs, w.xs);
    EXPECT_EQ(c.xe, w.xe);
  }
}

TEST(Sensor577bRules, DoubledLinesStopAt16Bits) {
  const Lines& t = group08::mtr3cmos12310kpa::kSensor.lines;
  const struct {
    uint16_t level;
    uint8_t mode;
    bool high;
    uint16_t width;
    uint16_t line;
  } cases[] = {
      {0, 0, false, 4048, 53024},  // 10 x 4048 + 12544
      {0, 0, true, 4048, 65535},   // 106048 doubled: not 40512
      {1, 0, true, 4048, 30768},   // 15384 doubled fits
      {0, 0, true, 3000, 65535},   // 42544 doubled: 85088
      {0, 0, true, 2000, 65088},   // 32544 doubled fits
      {3, 0, true, 4048, 11856},   // 880 doubled, raised to the least at high depth
      {3, 1, true, 2024, 5944},    // binned: the least 5944 at any depth
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << int{c.mode} << "/" << c.high << "/" << c.width);
    EXPECT_EQ(c.line, LineOf(t, c.level, c.mode, false, c.high, c.width));
  }
}

}  // namespace sensor_577b_rules_test
}  // namespace vantrel::sensor577b
