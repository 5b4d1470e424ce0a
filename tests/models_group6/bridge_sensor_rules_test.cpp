// The exposure, gain and line rules of the row-clock and global-gain
// bridge-chip sensors at their edges, as tables from their documentation
// (the library-level transcripts cover the ordinary values).
#include <gtest/gtest.h>

#include "models/core/bridge_sensor_rules.h"

namespace vantrel {
namespace bridge_sensor_rules_test {

TEST(RowClockRules, ExposureRows) {
  const struct {
    uint32_t micros, k;
    uint16_t line;
    uint32_t rows;
  } rows[] = {
      {10000, 96, 3508, 274},       // (960000 + 1754) / 3508
      {1, 3, 2, 2},                 // 1.5 rows round up
      {1, 1, 3, 0},                 // a third of a row rounds down
      {10000, 96, 0, 0},            // no line: no rows
      {4000000000u, 96, 1, 0},      // 3.84e11 rows do not fit in 32 bits
      {2000000, 96, 1848, 103896},  // past 16 bits: bits 16 to 19 go to the high register
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us, k " << r.k << ", line " << r.line);
    EXPECT_EQ(RowClockRows(r.micros, r.k, r.line), r.rows);
  }
}

TEST(RowClockRules, GainCode) {
  const struct {
    uint32_t percent;
    uint16_t code;
  } rows[] = {
      {66, 12},     // v = 7: below the fine range, x1
      {67, 8},      // v = 8.04: the fine range's first
      {100, 12},    // v = 12
      {533, 63},    // v = 63.96: the fine range's last
      {534, 96},    // v = 64.08: 64 / 2 + 64
      {1058, 127},  // v = 126.96: 126 / 2 + 64
      {1059, 12},   // v = 127.08: past the coarse range, x1
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.percent << " %");
    EXPECT_EQ(RowGainCode(r.percent), r.code);
  }
}

// lines = trunc(t x 191.325 / L); past 0xFFFF halved, the line doubled.
TEST(GlobalGainRules, ExposureDoubling) {
  const struct {
    uint32_t micros;
    uint16_t line;
    uint32_t lines;
    uint16_t usedLine;
    bool changed;
  } rows[] = {
      {10000, 11760, 162, 11760, false},      // 162.69
      {2000000, 11760, 32538, 11760, false},  // within 16 bits: the line stays
      {1267388, 3700, 65535, 3700, false},    // 65535.5: the most without doubling
      {1267389, 3700, 32768, 7400, true},     // 65536.05: halved once
      {2000000, 3700, 51709, 7400, true},     // 103418 halved once
      {2000000, 1000, 47831, 8000, true},     // 382650 halved three times
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us at " << r.line);
    const LineCountExposure x = LineCountExposureOf(r.micros, r.line, 191.325);
    EXPECT_EQ(x.lines, r.lines);
    EXPECT_EQ(x.line, r.usedLine);
    EXPECT_EQ(x.lineChanged, r.changed);
  }
}

TEST(GlobalGainRules, GainCode) {
  const struct {
    uint16_t percent, code;
  } rows[] = {
      {100, 0x2000},  // x1
      {150, 0x2008},  // 0x2000 + trunc(0.5 x 16.67)
      {199, 0x2010},  // 0x2000 + trunc(16.5)
      {200, 0x2010},  // the step's own value
      {201, 0x2010},  // trunc(64.32) x 128 + 16
      {250, 0x2810},  // 80 x 128 + 16
      {300, 0x3010},  // 96 x 128 + 16
      {500, 0x5010},  // 160 x 128 + 16
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.percent << " %");
    EXPECT_EQ(GlobalGainCode(r.percent), r.code);
  }
}

// lines = trunc(t x k / L), at least 8; F = H + 60 below H + 38 lines, else
// lines + 22; past 65000 both halved and the shift counted.
TEST(HeldExposureRules, FrameFollowsTheLines) {
  const struct {
    uint32_t micros;
    double k;
    uint16_t line, height;
    uint32_t lines, frame;
    uint16_t shift;
  } rows[] = {
      {100, 420.0, 17296, 2748, 8, 2808, 0},           // 2.4 lines raised to 8
      {0, 420.0, 17296, 2748, 8, 2808, 0},             // no exposure: still 8
      {200000, 420.0, 17296, 2748, 4856, 4878, 0},     // 4856.6: past H + 38
      {2000000, 420.0, 11672, 1374, 35983, 35994, 1},  // 71967 lines, F 71989 halved once
      {2000000, 168.0, 3000, 320, 56000, 56011, 1},    // 112000 lines, F 112022 halved once
      {1547096, 420.0, 10000, 686, 64978, 65000, 0},   // 64978.03: F 65000, the most unhalved
      {1547120, 420.0, 10000, 686, 32489, 32500, 1},   // 64979.04: F 65001 halved
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us, k " << r.k << ", line " << r.line);
    const HeldExposure x = HeldExposureOf(r.micros, r.k, r.line, r.height);
    EXPECT_EQ(x.lines, r.lines);
    EXPECT_EQ(x.frame, r.frame);
    EXPECT_EQ(x.shift, r.shift);
  }
}

// lines = (t x k + L / 2) / L in integers; no line or a count past 32 bits
// gives the fewest lines.
TEST(HeldExposureRules, RoundedLines) {
  const struct {
    uint32_t micros, k;
    uint16_t line, height;
    uint32_t lines, frame;
    uint16_t shift;
  } rows[] = {
      {1000000, 168, 0, 3040, 8, 3100, 0},         // no line
      {0xFFFFFFFF, 168, 1, 600, 8, 660, 0},        // past 32 bits
      {100, 168, 5880, 2448, 8, 2508, 0},          // (16800 + 2940) / 5880 = 3, raised to 8
      {10000, 168, 30816, 2448, 55, 2508, 0},      // 55.02 down
      {70000, 168, 4244, 654, 2771, 2793, 0},      // 2770.97 up
      {2000000, 168, 4100, 600, 40975, 40986, 1},  // 81951 lines, F 81973 halved once
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us, line " << r.line);
    const HeldExposure x = RoundedHeldExposureOf(r.micros, r.k, r.line, r.height);
    EXPECT_EQ(x.lines, r.lines);
    EXPECT_EQ(x.frame, r.frame);
    EXPECT_EQ(x.shift, r.shift);
  }
}

TEST(HeldExposureRules, ReciprocalGain) {
  const struct {
    uint16_t percent, code;
  } rows[] = {
      {100, 0}, {99, 0}, {101, 10}, {200, 512}, {300, 682}, {5000, 1003},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.percent << " %");
    EXPECT_EQ(ReciprocalTenBitGain(r.percent), r.code);
  }
}

// v = trunc(p x 105 / 100) in bands below 127, 254, 508, 1016, 2032.
TEST(BandGainRules, BandEdges) {
  const struct {
    uint32_t percent;
    uint16_t code;
  } rows[] = {
      {100, 0x1069},   // v 105
      {120, 0x107E},   // v 126: the first band's last
      {121, 0x10BF},   // v 127: 0x1080 + 63
      {241, 0x10FE},   // v 253: 0x1080 + 126
      {242, 0x11BF},   // v 254: 0x1180 + 63
      {483, 0x11FE},   // v 507: 0x1180 + 126
      {484, 0x19BF},   // v 508: 0x1980 + 63
      {967, 0x19FE},   // v 1015: 0x1980 + 126
      {968, 0x29FF},   // v 1016: 0x2980 + 127
      {1934, 0x2A7D},  // v 2030: 0x2980 + 253
      {5000, 0x2A7D},  // v 5250 kept at 2031: 0x2980 + 253
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.percent << " %");
    EXPECT_EQ(BandGainCode(r.percent), r.code);
  }
}

}  // namespace bridge_sensor_rules_test
}  // namespace vantrel
