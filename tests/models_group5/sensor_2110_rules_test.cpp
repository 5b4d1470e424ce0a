// The cooled 1920 x 1200 sensor's rules: the line of each speed and
// readout, the shortest frame, the exposure whose line stretches when the
// spare lines cannot hold it (the frame period in 27 MHz ticks, the half
// line clipped at 17 bits), and the gain and black-level codes.
#include <gtest/gtest.h>

#include "models/common/sensor_2110_rules.h"

namespace vantrel::sensor2110 {
namespace sensor_2110_rules_test {

TEST(Sensor2110Rules, LineOfSpeedAndReadout) {
  const struct {
    const char* name;
    uint8_t res, cg;
    bool wide;
    uint32_t base;
  } bases[] = {
      {"full, low gain, 8 bits", 0, kLowGain, false, 2108},
      {"full, low gain, high bit depth", 0, kLowGain, true, 3000},
      {"full, high gain", 0, kHighGain, false, 3162},
      {"full, HDR", 0, kHdr, true, 3162},
      {"full, other mode", 0, 3, false, 3000},
      {"binned, high bit depth", 1, kLowGain, true, 2108},
      {"binned, HDR", 1, kHdr, false, 3162},
      {"no such resolution", 2, kHighGain, true, 2108},
  };
  for (const auto& c : bases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.base, BaseLineOf(c.res, c.cg, c.wide));
  }
  // Speeds 0 to 2 take four, two and one times the base (at most 0xFFFE);
  // the slow link ten times that; other speeds keep the stored line,
  // never multiplied again.
  EXPECT_EQ(8432, LineOf(0, 2108, true, 1054));
  EXPECT_EQ(4216, LineOf(1, 2108, true, 1054));
  EXPECT_EQ(2108, LineOf(2, 2108, true, 1054));
  EXPECT_EQ(1054, LineOf(3, 2108, true, 1054));
  EXPECT_EQ(0xFFFE, LineOf(0, 20000, true, 1054));
  EXPECT_EQ(21080, LineOf(2, 2108, false, 1054));
  EXPECT_EQ(21080, LineOf(3, 2108, false, 21080));

  EXPECT_EQ(1256u, MinFrameOf(0, kLowGain));
  EXPECT_EQ(2556u, MinFrameOf(0, kHdr));
  EXPECT_EQ(636u, MinFrameOf(1, kLowGain));
  EXPECT_EQ(1276u, MinFrameOf(1, kHighGain));
  EXPECT_EQ(636u, MinFrameOf(4, kHighGain));
}

TEST(Sensor2110Rules, ExposureLineFrameAndPeriod) {
  // Full resolution, low gain: B = 1256, 64275 spare lines; e = 64275 / 324
  // + 0.5 -> 198, m = 2108 x 64275 / 324 + 0.5 -> 418191 us.
  const struct {
    const char* name;
    uint32_t micros;
    int32_t line;
    uint32_t minFrame;
    uint32_t h, u, v;
    uint64_t period;
    uint16_t half;
  } cases[] = {
      // u = 10000 x 324 / 2108 = 1537; D = 2108 x 1541 / 12 = 270702.
      {"fits: frame of the lines", 10000, 2108, 1256, 2108, 1537, 1537, 270702, 1054},
      // u = 153 below B: the frame stays at 1256; D = 2108 x 1260 / 12.
      {"short: the shortest frame", 1000, 2108, 1256, 2108, 153, 1256, 221340, 1054},
      // 1e6 - 418191 = 581809, / 198 = 2938, + 1 and 2108 = 5047 -> 5048;
      // u = 324e6 / 5048 = 64183; D = 5048 x 64187 / 12 (one second).
      {"stretched, made even", 1000000, 2108, 1256, 5048, 64183, 64183, 27001331, 2524},
      // Slow link L = 21080: m = 21080 x 64275 / 324 + 0.5 -> 4181843;
      // 30e6 - m = 25818157, / 198 = 130394, + 1 and 21080 = 151475 ->
      // 151476, above 0x1FFFF: the half line 0xFFFF; u = 9720e6 / 151476 =
      // 64168; D = 151476 x 64172 / 12, the full line.
      {"half line clipped", 30000000, 21080, 1256, 151476, 64168, 64168, 810043156, 0xFFFF},
      // Binned high gain at speed 1 (L = 6324), B = 1276: m = 1254162 us
      // holds 5000 us; u = 5000 x 324 / 6324 = 256; D = 6324 x 1280 / 12.
      {"binned high gain", 5000, 6324, 1276, 6324, 256, 1276, 674560, 3162},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Exposure x = ExposureOf(c.micros, c.line, c.minFrame);
    EXPECT_EQ(c.h, x.line);
    EXPECT_EQ(c.u, x.lines);
    EXPECT_EQ(c.v, x.frame);
    EXPECT_EQ(c.v + 4, x.vts);
    EXPECT_EQ(c.period, x.period);
    EXPECT_EQ(c.half, x.halfLine);
  }
}

TEST(Sensor2110Rules, GainAndBlackLevelCodes) {
  const struct {
    uint16_t percent;
    uint8_t coarse, fine;
  } gains[] = {
      {100, 0x03, 0x40},    // step 0
      {2620, 0x07, 0x40},   // step 63: the second stage
      {5000, 0x07, 0x7B},   // step 122 = 63 + 59
      {20000, 0x3F, 0x78},  // step 497 = 7 x 63 + 56: the last stage
      {60000, 0x3F, 0x70},  // step 1497: stage 23 keeps the last code
      {60, 0x03, 0x3F},     // step -1 below unity, truncated toward zero
  };
  for (const auto& g : gains) {
    SCOPED_TRACE(g.percent);
    const GainCodes c = GainOf(g.percent);
    EXPECT_EQ(g.coarse, c.coarse);
    EXPECT_EQ(g.fine, c.fine);
  }
  EXPECT_EQ(0x0110, BlackLevelOf(0x11, false));
  EXPECT_EQ(0x0311, BlackLevelOf(0x311, true));
}

}  // namespace sensor_2110_rules_test
}  // namespace vantrel::sensor2110
