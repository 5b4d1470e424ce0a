// The gain code by bands at each band's top and the gain just past it, with
// the code past the last band, for a short table and the CMOS sensors' own;
// and the 16-bit line count that doubles its line.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "models/cmos/half_line_camera.h"
#include "models/cmos/sensor_start_rules.h"

namespace vantrel {
namespace banded_gain_rules_test {

constexpr GainCodeBand kThree[] = {{103, 6}, {107, 7}, {199, 20}};
constexpr GainCodeBand kOne[] = {{150, 3}};

TEST(BandedGainCode, EachBandsTopAndPastTheLast) {
  const struct {
    const GainCodeBand* bands;
    size_t count;
    uint16_t beyond;
    uint32_t percent;
    uint16_t code;
  } cases[] = {
      {kThree, 3, 56, 0, 6},       // below every top: the first band
      {kThree, 3, 56, 100, 6},     // unity
      {kThree, 3, 56, 103, 6},     // the first band's top
      {kThree, 3, 56, 104, 7},     // just past it
      {kThree, 3, 56, 107, 7},     // the second band's top
      {kThree, 3, 56, 108, 20},    // a wide band from its start
      {kThree, 3, 56, 199, 20},    // the last band's top
      {kThree, 3, 56, 200, 56},    // past the last band
      {kThree, 3, 56, 65535, 56},  // the most a 16-bit gain holds
      {kThree, 3, 56, 70000, 56},  // a wider percent is never cut to a band
      {kThree, 2, 56, 108, 56},    // only the bands counted are read
      {kOne, 1, 9, 150, 3},        // one band, its top
      {kOne, 1, 9, 151, 9},        // and past it
      {nullptr, 0, 40, 100, 40},   // no band: the code past them at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, BandedGainCode(c.percent, c.bands, c.count, c.beyond));
  }
  EXPECT_EQ(7, BandedGainCode(105, kThree, 56));  // the table's own count
  EXPECT_EQ(56, BandedGainCode(200, kThree, 56));
}

// The half-line sensors' gain: each code from the percent that reaches it
// up to the one before the next band's, 30 from 289 on.
TEST(BandedGainCode, HalfLineSensorsCodes) {
  const struct {
    uint16_t percent, code;
  } cases[] = {
      {0, 6},    {100, 6},  {103, 6},  {104, 7},  {107, 7},   {108, 8},    {112, 8},  {113, 9},
      {117, 9},  {118, 10}, {129, 11}, {130, 12}, {185, 18},  {186, 20},   {199, 20}, {200, 22},
      {259, 26}, {260, 28}, {288, 28}, {289, 30}, {1000, 30}, {65535, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, halfline::GainCode(c.percent));
  }
}

// A count past 16 bits halved, with the line doubled, until it fits; a count
// that fits keeps its line.
TEST(DoubledLineOf, HalvesTheCountAndDoublesTheLine) {
  const struct {
    uint32_t lines, line;
    uint32_t keptLines, keptLine;
  } cases[] = {
      {0, 2300, 0, 2300},                       // no lines
      {0xFFFF, 2300, 0xFFFF, 2300},             // the most 16 bits hold: kept
      {0x10000, 2300, 0x8000, 4600},            // one past: halved once
      {0x1FFFF, 14880, 0xFFFF, 29760},          // halving truncates
      {0x20000, 14880, 0x8000, 59520},          // twice past: twice
      {0xFFFFFFFF, 6000, 0xFFFF, 6000u << 16},  // the widest count, the line past 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const DoubledLineCount d = DoubledLineOf(c.lines, c.line);
    EXPECT_EQ(c.keptLines, d.lines);
    EXPECT_EQ(c.keptLine, d.line);
  }
}

}  // namespace banded_gain_rules_test
}  // namespace vantrel
