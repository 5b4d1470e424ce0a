// The half-line sensor's exposure and gain rules at their edges, as tables
// from its documentation (the library-level transcripts cover the ordinary
// values).
#include <gtest/gtest.h>

#include "models/c2630/c2630_rules.h"

namespace vantrel {
namespace {

TEST(HalfLineRules, ExposureEdges) {
  const struct {
    uint32_t micros;
    uint16_t line;
    uint16_t usedLine;
    uint32_t halfLines;
    uint16_t frame;
  } rows[] = {
      {1, 2500, 2500, 1, 1600},            // trunc(0.096 + 0.5) = 0, raised to 1
      {33271, 2500, 2500, 3194, 1600},     // trunc(3194.52): the frame stays
      {33281, 2500, 2500, 3195, 1603},     // trunc(3195.48): 3195 / 2 + 6
      {42656, 2500, 2500, 4095, 2053},     // trunc(4095.48): the most without doubling
      {42667, 2500, 5000, 2048, 1600},     // trunc(4096.53) at 2500: doubled, trunc(2048.52)
      {680000, 25500, 51000, 3200, 1606},  // 6400 at the USB 2.0 row's slowest line: doubled once
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us at " << r.line);
    const HalfLineExposure x = HalfLineExposureOf(r.micros, r.line);
    EXPECT_EQ(x.line, r.usedLine);
    EXPECT_EQ(x.halfLines, r.halfLines);
    EXPECT_EQ(x.frame, r.frame);
  }
}

TEST(HalfLineRules, GainEdges) {
  const struct {
    uint16_t percent, coarse, fine;
  } rows[] = {
      {50, 0x03, 0x10},    // below the range: as 100
      {1599, 0x1F, 0x1F},  // 0x10 + trunc(79900 / 5000) = 0x1F
      {1600, 0x1F, 0x1F},  // past the steps
      {65535, 0x1F, 0x1F},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.percent);
    const CoarseFineGain g = CoarseFineGainOf(r.percent);
    EXPECT_EQ(g.coarse, r.coarse);
    EXPECT_EQ(g.fine, r.fine);
  }
}

}  // namespace
}  // namespace vantrel
