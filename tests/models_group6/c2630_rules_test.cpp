// The half-line sensor's exposure and gain rules at their edges, as tables
// from its documentation (the library-level transcripts cover the ordinary
// values).
#include <gtest/gtest.h>

#include "models/c2630/c2630_rules.h"

namespace vantrel {
namespace c2630_rules_test {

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

// The shutter-count sensor's rule where the transcripts do not reach: a
// line of 0 and the frame's most.
TEST(ShutterFrameRules, ExposureEdges) {
  const struct {
    uint32_t micros;
    double clock;
    uint16_t line;
    uint32_t base;
    uint8_t margin;
    uint32_t lines, shutter, frame;
  } rows[] = {
      {70000, 66.0, 0, 1650, 3, 1, 1649, 1650},               // no line: a count that is no number is 0, then 1
      {4294967295u, 66.0, 1, 1650, 3, 1, 1649, 1650},         // past 32 bits counts as 0
      {23831113, 66.0, 1500, 1650, 3, 1048569, 3, 1048572},   // 1048569.0 + 3 fits
      {23831250, 49.5, 275, 4500, 17, 4289625, 17, 0xFFFFF},  // past 0xFFFFF the most
      {1000, 49.5, 275, 4500, 17, 180, 4320, 4500},
  };
  for (const auto& r : rows) {
    const ShutterExposure x = ShutterExposureOf(r.micros, r.clock, r.line, r.base, r.margin);
    EXPECT_EQ(r.lines, x.lines) << r.micros;
    EXPECT_EQ(r.shutter, x.shutter) << r.micros;
    EXPECT_EQ(r.frame, x.frame) << r.micros;
  }
}

TEST(ShutterFrameRules, GainCodes) {
  // trunc(log10(g / 100) x 66.67), 16 bits.
  const struct {
    uint16_t percent, code;
  } rows[] = {{100, 0}, {101, 0}, {112, 3}, {5000, 113}, {50, 0xFFEC}, {0, 0xFF7B}};
  for (const auto& r : rows) EXPECT_EQ(r.code, ShutterGainCode(r.percent)) << r.percent;
}

TEST(ShutterFrameRules, ConversionGainScalesAndBlackLevels) {
  // trunc(g x 3.24), kept to 16 bits: 100 x 3.24 just above 324.
  const struct { uint16_t percent, scaled; } gains[] = {{100, 324}, {75, 243}, {800, 2592}, {65535, 0x3D6D}};
  for (const auto& r : gains) EXPECT_EQ(r.scaled, ScaledShutterGain(r.percent, 3.24)) << r.percent;
  // 2b & 0xFF, then (b >> 7 & 3) | 0x40; 2b in 16 bits.
  const struct {
    uint16_t level, low, high;
  } levels[] = {{0, 0x00, 0x40}, {300, 0x58, 0x42}, {511, 0xFE, 0x43}, {0x8081, 0x02, 0x41}};
  for (const auto& r : levels) {
    const ShutterBlackLevel b = ShutterBlackLevelOf(r.level);
    EXPECT_EQ(r.low, b.low) << r.level;
    EXPECT_EQ(r.high, b.high) << r.level;
  }
}

// The FPGA-held frame's form of the rule: the frame grows from 7 lines
// before its base, the shutter then 8 lines before its end, the frame to 32
// bits at most.
TEST(FpgaFrameRules, ExposureEdges) {
  const struct {
    uint32_t micros;
    uint32_t lines, shutter, frame;
  } rows[] = {
      {2192, 2192, 8, 2200},                       // below 2193 the base holds
      {2193, 2193, 8, 2201},                       // from 2193 on the frame grows
      {0xFFFFFFF0u, 0xFFFFFFF0u, 8, 0xFFFFFFF8u},  // 32 bits still hold it
      {0xFFFFFFF8u, 0xFFFFFFF8u, 8, 0xFFFFFFFFu},  // past 32 bits the most
  };
  for (const auto& r : rows) {
    // One clock a microsecond and a line of 1: lines = micros.
    const ShutterExposure x = ShutterExposureOf(r.micros, 1.0, 1, 2200, 7, 8, 0xFFFFFFFFu);
    EXPECT_EQ(r.lines, x.lines) << r.micros;
    EXPECT_EQ(r.shutter, x.shutter) << r.micros;
    EXPECT_EQ(r.frame, x.frame) << r.micros;
  }
}

TEST(FpgaFrameRules, GainCodes) {
  // trunc((20 log10(g x 0.0142) - 3) x 10); a zero as 1 %.
  const struct {
    uint16_t percent;
    int32_t code;
  } rows[] = {{100, 0}, {101, 1}, {141, 30}, {5000, 340}, {65535, 563}, {1, -399}, {0, -399}};
  for (const auto& r : rows) EXPECT_EQ(r.code, OffsetDecibelGainCode(r.percent)) << r.percent;
}

}  // namespace c2630_rules_test
}  // namespace vantrel
