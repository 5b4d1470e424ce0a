// The rules every board of the 4640 x 3506 sensor runs, at the edges the
// cameras' transcripts do not reach: line counts past 32 bits and at the
// top of the frame length, the shutter's switch at base - 10, a gain of 0,
// and a black level that overflows 16 bits when scaled up.
#include <gtest/gtest.h>

#include <cstdint>

#include "models/sonycmos/sensor_1200_rules.h"

namespace vantrel::test {
namespace sensor_1200_rules_test {

using namespace sensor1200;  // NOLINT: the rules under test
using sensor1200::GainCode;

TEST(Sensor1200Rules, ShutterFromLineCount) {
  struct Row {
    uint64_t lines;
    uint32_t base, frame, start;
  };
  const Row rows[] = {
      {0, 3809, 3809, 3808},                 // no line is one line
      {1ull << 32, 3809, 3809, 3808},        // past 32 bits: none, so one
      {3798, 3809, 3809, 11},                // the last count inside the base
      {3799, 3809, 3809, 10},                // base - 10: the frame is lines + 10
      {83182, 3809, 83192, 10},              // 1 s on the 708-clock line
      {0xFFFFFFF4u, 1540, 0xFFFFFFFEu, 10},  // lines + 10 still fits
      {0xFFFFFFF5u, 1540, 0xFFFFFFFFu, 10},  // held at the largest frame
      {0xFFFFFFFFu, 1540, 0xFFFFFFFFu, 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.lines << " lines, base " << r.base);
    const Shutter s = ShutterOf(r.lines, r.base);
    EXPECT_EQ(r.frame, s.frame);
    EXPECT_EQ(r.start, s.start);
  }
}

TEST(Sensor1200Rules, GainCodeAndBlackLevel) {
  struct Gain {
    uint16_t percent;
    double offsetDb;
    uint16_t code;
  };
  const Gain gains[] = {{100, 3.0, 288},  {150, 3.0, 325},  {100, 0.0, 256}, {100, -9.0, 160},
                        {150, -9.0, 197}, {5000, 3.0, 576}, {0, -9.0, 160}};
  for (const Gain& g : gains) {
    EXPECT_EQ(g.code, GainCode(g.percent, g.offsetDb)) << g.percent << " %, " << g.offsetDb << " dB";
  }
  struct Black {
    uint16_t level;
    uint8_t res;
    bool high;
    uint16_t code;
  };
  const Black levels[] = {{16, 0, true, 16},
                          {16, 1, true, 4},
                          {16, 2, true, 4},
                          {16, 0, false, 64},
                          {0x4001, 0, false, 4}};  // scaled up within 16 bits
  for (const Black& b : levels) {
    EXPECT_EQ(b.code, BlackLevelCode(b.level, b.res, b.high)) << b.level << " at resolution " << int{b.res};
  }
}

}  // namespace sensor_1200_rules_test
}  // namespace vantrel::test
