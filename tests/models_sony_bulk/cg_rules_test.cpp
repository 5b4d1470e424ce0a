// The rules the conversion-gain camera applies to its models' descriptions:
// which value a list row sends, the frame of a window, the sensor window and
// crop, and the line time by speed, depth, HDR, resolution and link. The
// models' transcripts check them in use; these tables reach the cases no
// single model has.
#include <gtest/gtest.h>

#include "models/group01/gpcmos08300kpa.h"
#include "models/group02/scmos02070kma.h"
#include "models/group02/scmos12500kpa.h"
#include "models/sonycmos/cg_bulk_sensor.h"
#include "models/sonycmos/sensor_2210.h"

namespace vantrel {
namespace cg_rules_test {

using namespace cgrow;  // NOLINT: the row builders

TEST(CgRules, RowValueByDepthAndResolution) {
  const struct {
    CgRow row;
    bool highBitDepth, binned;
    CgValue expected;
  } kCases[] = {
      {S(0x3040, 3), true, true, {true, 3}},
      {Depth(0x3A50, 0x62, 0xFF), false, true, {true, 0x62}},
      {Depth(0x3A50, 0x62, 0xFF), true, false, {true, 0xFF}},
      {Binned(0x3018, 4, 0), true, false, {true, 4}},
      {Binned(0x3018, 4, 0), false, true, {true, 0}},
      {BBinned(0x0400, 0, 1), false, true, {true, 1}},
      {FullOnly(0x30CC, 0), true, false, {true, 0}},
      {FullOnly(0x30CC, 0), false, true, {false, 0}},  // left out of a binned readout
  };
  for (const auto& c : kCases) {
    const CgValue v = CgRowValue(c.row, c.highBitDepth, c.binned);
    EXPECT_EQ(v.sent, c.expected.sent) << std::hex << c.row.reg;
    if (v.sent) {
      EXPECT_EQ(v.value, c.expected.value) << std::hex << c.row.reg;
    }
  }
}

TEST(CgRules, FrameOfAWindow) {
  const struct {
    CgFrameRule rule;
    uint32_t height;
    bool trigger;
    uint32_t frame;
  } kCases[] = {
      {Frame(1, 90), 1080, false, 1170},  // 1080 + 90
      {Frame(1, 90), 1080, true, 1170},   // the same in trigger mode
      {Frame(4, 360), 540, false, 2520},  // binned HDR: 4 x 540 + 360
      {{1, 28, 100}, 2160, false, 2188},  // 2160 + 28
      {{1, 28, 100}, 2160, true, 2260},   // 2160 + 100 in trigger mode
      {{2, 180, 200}, 1080, true, 2360},  // 2 x 1080 + 200
  };
  for (const auto& c : kCases) EXPECT_EQ(CgFrameLines(c.rule, c.height, c.trigger), c.frame) << c.height;
}

TEST(CgRules, SensorWindowAndCrop) {
  const struct {
    CgWindowRule rule;
    uint16_t w, h, x, y;
    CgWindow expected;
  } kCases[] = {
      // Margins added, the crop fixed.
      {{1, 16, 0, false, 20, false}, 1920, 1080, 0, 0, {0, 1936, 0, 1096, 0, 20}},
      // The board cuts a binned window out of the whole picture.
      {{1, 16, 0, true, 10, true}, 320, 32, 64, 8, {64, 336, 8, 48, 16, 18}},
      // Counted twice, margins too.
      {{2, 16, 2, false, 10, false}, 320, 32, 16, 4, {32, 672, 8, 96, 2, 10}},
  };
  for (const auto& c : kCases) {
    const CgWindow g = CgWindowOf(c.rule, c.w, c.h, c.x, c.y);
    EXPECT_EQ(g.column, c.expected.column);
    EXPECT_EQ(g.width, c.expected.width);
    EXPECT_EQ(g.row, c.expected.row);
    EXPECT_EQ(g.height, c.expected.height);
    EXPECT_EQ(g.cropX, c.expected.cropX);
    EXPECT_EQ(g.cropY, c.expected.cropY);
  }
}

TEST(CgRules, LineTimeBySpeedDepthHdrAndLink) {
  const CgBulkSensor& s1920 = group02::scmos02070kma::kSensor;
  const CgBulkSensor& s3536 = group02::scmos12500kpa::kSensor;
  const CgBulkSensor& s3840 = group01::gpcmos08300kpa::kSensor;
  const struct {
    const CgBulkSensor* sensor;
    uint16_t level;
    bool binned, highBitDepth, hdr, fast;
    uint32_t line;
  } kCases[] = {
      {&s1920, 2, false, false, false, true, 205},
      {&s1920, 0, true, true, false, true, 1120},
      {&s1920, 1, false, true, false, false, 12000},  // USB 2.0: the slow table, doubled at depth
      {&s1920, 7, false, true, false, false, 1000},   // any level above 2 is the last row
      {&s3536, 9, false, false, false, true, 500},
      {&s3840, 0, false, true, false, true, 2000},  // full: by depth
      {&s3840, 0, true, true, false, true, 640},    // binned: by HDR, not depth
      {&s3840, 0, true, false, true, true, 1320},
      {&s3840, 2, false, false, false, false, 4860},  // USB 2.0: ten times the fast value
  };
  for (const auto& c : kCases)
    EXPECT_EQ(CgLineTime(*c.sensor, c.level, c.binned, c.highBitDepth, c.hdr, c.fast), c.line) << c.level;
}

// The line time of the sensor behind the I2C master, by its two rules.
TEST(Sensor2210Rules, LineMicros) {
  const struct {
    LineTimeRule rule;
    uint32_t line;
    double clockHz;
    uint32_t micros;
  } kCases[] = {
      {LineTimeRule::kRounded, 2222, 229333333.0, 10},       // 9.69 rounded
      {LineTimeRule::kRounded, 2100, 378400000.0, 6},        // 5.55 rounded
      {LineTimeRule::kPlusBlanking, 2222, 144000000.0, 15},  // (2222 + 72) / 144 = 15.93, truncated
      {LineTimeRule::kPlusBlanking, 0, 144000000.0, 1},      // under a microsecond counts as one
      {LineTimeRule::kRounded, 0, 229333333.0, 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(LineMicros(c.rule, c.line, c.clockHz), c.micros) << c.line;
}

}  // namespace cg_rules_test
}  // namespace vantrel
