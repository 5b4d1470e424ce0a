// The rules of the board of chip 0x1291 and of the 4496 x 4496 sensor's
// timing pairs, at the edges a camera test does not reach: rounding and
// overflow of the exposure's lines, the frame of the precise rate, the
// shutter that stretches the frame, and the pair a line length picks.
#include <gtest/gtest.h>

#include <iterator>

#include "models/common/board_1291.h"
#include "models/common/sensor_4496_desc.h"

namespace vantrel {
namespace board_1291_rules_test {

TEST(Board1291Rules, LinesOfAnExposure) {
  const struct {
    uint32_t micros, line;
    double clockMHz;
    uint32_t lines;
  } cases[] = {
      {1000, 0, 74.25, 0},               // no line length yet
      {1000, 742, 74.25, 100},           // 74250 clocks of 742: 100.07
      {1, 4, 1.0, 0},                    // a quarter line rounds down
      {1, 2, 1.0, 1},                    // half a line rounds up
      {4000000000u, 1, 74.25, 0},        // 2^32 lines or more count as none
      {57000000, 1, 72.0, 4104000000u},  // just below 2^32
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    EXPECT_EQ(c.lines, board1291::Lines(c.micros, c.line, c.clockMHz));
  }
}

TEST(Board1291Rules, FrameOfThePreciseRate) {
  const struct {
    uint32_t line, precise, frame;
  } cases[] = {
      {1200, 0, 0},       // no rate
      {0, 100, 0},        // no line length
      {1200, 100, 6187},  // 742500000 / 120000
      {1, 1, 742500000},  // the whole clock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.frame, board1291::RateFrame(742500000, c.line, c.precise));
  }
}

TEST(Board1291Rules, ShutterStretchesTheFrameOnlyWhenTheExposureDoesNotFit) {
  const struct {
    uint32_t lines, frame, margin, longShutter;
    board1291::Exposure e;
  } cases[] = {
      {100, 4616, 2, 12, {4516, 4616}},  // within the frame: counted from its start
      {4613, 4616, 2, 12, {3, 4616}},    // the last line that fits
      {4614, 4616, 2, 12, {12, 4616}},   // the margin reached: stretched behind the long shutter
      {10000, 4616, 12, 12, {12, 10012}},
      {100, 1, 2, 12, {12, 102}},                      // a frame shorter than the margin
      {0xFFFFFFF8u, 4616, 12, 12, {12, 0xFFFFFFF3u}},  // at most all ones less the margin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const board1291::Exposure e = board1291::ShutterOf(c.lines, c.frame, c.margin, c.longShutter);
    EXPECT_EQ(c.e.shutter, e.shutter);
    EXPECT_EQ(c.e.frame, e.frame);
  }
}

TEST(Sensor4496Rules, TimingPairIsTheFirstBoundTheLineReaches) {
  using sensor4496::kFullPairs;
  const auto& reduced = sensor4496::kReducedPairs;
  const struct {
    bool full;
    uint32_t line;
    uint8_t high, low;
  } cases[] = {
      {true, 5000, 0x0F, 0xFF},                                                      // beyond the first bound
      {true, 2509, 0x0F, 0xFF},                                                      // on it
      {true, 2508, 0x0D, 0x7C},  {true, 570, 0x01, 0x29},  {true, 522, 0x00, 0xCB},  // the last bound
      {true, 521, 0x00, 0x00},                                                       // below every bound: none
      {false, 3026, 0x0F, 0xFF}, {false, 600, 0x02, 0x40}, {false, 528, 0x00, 0x00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const sensor4496::TimingPair p = c.full ? sensor4496::PairFor(kFullPairs, std::size(kFullPairs), c.line)
                                            : sensor4496::PairFor(reduced, std::size(reduced), c.line);
    EXPECT_EQ(c.high, p.high);
    EXPECT_EQ(c.low, p.low);
  }
}

}  // namespace board_1291_rules_test
}  // namespace vantrel
