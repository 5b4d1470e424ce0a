// The 2992 x 3000 sensor's rules as tables: the exposure's shutter, span and
// frame by resolution and low noise, the board's shutter list by FPGA
// version and trigger count, the whole exposure list with its guard and
// times, the sequencer's entry, line lengths, heater and tick clock.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "models/boards/io_board.h"
#include "models/common/sensor_2992_rules.h"

namespace vantrel::sensor2992 {
namespace sensor_2992_rules_test {

using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;

template <size_t N>
Pairs Rows(const RowList<N>& list) {
  Pairs out;
  for (const RegRow& r : list) out.emplace_back(r.reg, r.value);
  return out;
}

TEST(Sensor2992Rules, ExposureByResolutionAndLowNoise) {
  const struct {
    uint32_t micros, line, height;
    uint8_t res;
    bool lowNoise;
    uint32_t lines, frame, shutter, span, rows;
  } cases[] = {
      // (72 x 10000 + 590) / 1180 = 610 lines in a frame of 3048: span 2438,
      // the shutter whole in low noise and halved without.
      {10000, 1180, 3000, 0, true, 610, 3048, 2438, 2438, 3048},
      {10000, 1180, 3000, 0, false, 610, 3048, 1219, 2438, 3048},
      // 3044 lines still fit 3 short of 3048; 3045 stretch the frame to 3048.
      {24947, 590, 3000, 0, false, 3044, 3048, 2, 4, 3048},
      {24950, 590, 3000, 0, false, 3045, 3048, 3, 3, 3048},
      {100000, 590, 3000, 0, false, 12203, 12206, 3, 3, 3048},
      // 2 x 2 keeps the whole span, 3 x 3 halves it; each its own rows.
      {1000, 750, 1500, 1, false, 96, 1548, 1452, 1452, 1548},
      {1000, 400, 998, 2, true, 180, 1046, 433, 866, 1046},
      // A resolution past the table: shutter 3, the frame unstretched.
      {100000, 590, 3000, 3, false, 12203, 3048, 3, 3, 3048},
      // The most lines 32 bits hold: the frame stops at 0xFFFFFFFC; more
      // lines than that count as one.
      {0xFFFFFFFF, 72, 3000, 0, false, 0xFFFFFFFF, 0xFFFFFFFC, 3, 3, 3048},
      {0xFFFFFFFF, 71, 3000, 0, true, 1, 3048, 3047, 3047, 3048},
      // No time at all is still one line.
      {0, 1180, 3000, 1, false, 1, 3048, 3047, 3047, 1548},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.micros << " us, line " << c.line << ", res " << int{c.res});
    const Exposure e = ExposureOf(c.micros, c.line, c.height, c.res, c.lowNoise);
    EXPECT_EQ(c.lines, e.lines);
    EXPECT_EQ(c.frame, e.frame);
    EXPECT_EQ(c.shutter, e.shutter);
    EXPECT_EQ(c.span, e.span);
    EXPECT_EQ(c.rows, e.rows);
  }
}

TEST(Sensor2992Rules, ShutterListByVersionAndTriggerCount) {
  // 610 lines of 1180 clocks in 3048, low noise off: shutter 1219, span 2438.
  const Exposure e = ExposureOf(10000, 1180, 3000, 0, false);
  const struct {
    uint16_t version;
    bool single;
    Pairs rows;
    uint64_t delay;
  } cases[] = {
      // The sensor's shutter alone; the delay from the shutter:
      // 1180 x 1219 x 50 / 72 = 998902.7.
      {1054, false, {{0x1000, 0x16C3}, {0x1000, 0x1704}}, 998902},
      // The frame beside it; the delay from the span: 1180 x 2438 x 50 / 72.
      {1055, false, {{0x1F0A, 0}, {0x1F0B, 3048}, {0x1000, 0x16C3}, {0x1000, 0x1704}}, 1997805},
      // One triggered frame: the lines as the frame, shutter and delay of 3
      // lines (1180 x 3 x 50 / 72 = 2458.3).
      {1055, true, {{0x1F0A, 0}, {0x1F0B, 610}, {0x1000, 0x1603}, {0x1000, 0x1700}}, 2458},
      // Below the version a single frame changes nothing.
      {1054, true, {{0x1000, 0x16C3}, {0x1000, 0x1704}}, 998902},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << (c.single ? " single" : ""));
    const ShutterList s = ShutterOf(e, 1180, c.version, c.single);
    EXPECT_EQ(c.rows, Rows(s.rows));
    EXPECT_EQ(c.delay, s.delay);
  }
}

TEST(Sensor2992Rules, ExposureListCarriesGuardAndTimes) {
  const struct {
    uint32_t line;
    Pairs rows;
  } cases[] = {
      // 10000 us = 500000 board clocks = 7 << 16 | 0xA120; guard
      // 3048 - 2160000 / 1180 = 1218; read-out (3048 + 80) x 1180 x 50 / 72
      // = 2563222 = 39 << 16 | 7318; 611 lines; delay 1997805 = 30 << 16 |
      // 31725 as given.
      {1180,
       {{0x0500, 0},
        {0x0600, 3048},
        {0x1F06, 0},
        {0x1F07, 1218},
        {0xEC05, 0},
        {0xEC06, 7},
        {0xEC10, 0xA120},
        {0xEC30, 30},
        {0xEC31, 31725},
        {0xEC24, 0},
        {0xEC0C, 39},
        {0xEC25, 7318},
        {0xEC62, 0},
        {0xEC63, 611},
        {0xEC66, 3048}}},
      // 590 clocks: (720000 + 295) / 590 = 1220 lines; the guard
      // 3048 - 3661 = -613 as 0xFFFF, 0xFD9B; read-out 3128 x 409.72 =
      // 1281611 = 19 << 16 | 36427.
      {590,
       {{0x0500, 0},
        {0x0600, 3048},
        {0x1F06, 0xFFFF},
        {0x1F07, 0xFD9B},
        {0xEC05, 0},
        {0xEC06, 7},
        {0xEC10, 0xA120},
        {0xEC30, 30},
        {0xEC31, 31725},
        {0xEC24, 0},
        {0xEC0C, 19},
        {0xEC25, 36427},
        {0xEC62, 0},
        {0xEC63, 1221},
        {0xEC66, 3048}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.rows, Rows(ExposureRows(ExposureOf(10000, c.line, 3000, 0, false), 1997805, 3000)));
  }
}

TEST(Sensor2992Rules, SequencerEntry) {
  const struct {
    uint32_t lines, height;
    uint8_t res;
    bool lowNoise;
    uint32_t shutter, frame;
  } cases[] = {
      {610, 3000, 0, true, 2438, 3048},
      {610, 3000, 0, false, 1219, 3048},
      {5000, 3000, 0, false, 1, 5003},  // stretched: shutter 1
      {96, 1500, 1, false, 1452, 1548},
      {5000, 1500, 1, false, 1, 5003},
      {180, 998, 2, false, 433, 1046},
      {5000, 998, 2, false, 3, 5003},  // the 3 x 3 mode's stretched shutter 3
      {0xFFFFFFFC, 998, 2, false, 1, 0xFFFFFFFC},
      {0xFFFFFFFD, 3000, 0, false, 1, 0xFFFFFFFC},
      {610, 3000, 3, false, 1, 3048},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, res " << int{c.res});
    const SequencerExposure s = SequencerExposureOf(c.lines, c.height, c.res, c.lowNoise);
    EXPECT_EQ(c.shutter, s.shutter);
    EXPECT_EQ(c.frame, s.frame);
  }
}

TEST(Sensor2992Rules, LineLengths) {
  const struct {
    uint16_t level;
    uint8_t res;
    bool fast, high, lowNoise;
    uint32_t line;
  } cases[] = {
      {0, 0, true, true, true, 3560},    {1, 0, true, true, false, 1580},  {2, 0, true, false, true, 860},
      {2, 0, true, false, false, 590},   {5, 0, true, false, false, 590},  {0, 1, true, true, true, 1500},
      {2, 1, true, false, false, 750},   {0, 2, true, true, false, 800},   {2, 2, true, false, false, 376},
      {1, 4, true, true, false, 536},    {0, 0, false, true, true, 28320}, {1, 0, false, false, false, 9480},
      {2, 1, false, true, false, 7080},  {1, 1, false, false, true, 4740}, {0, 2, false, true, false, 8880},
      {9, 2, false, false, false, 2220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.level << ", res " << int{c.res} << (c.fast ? " usb3" : "")
                                    << (c.high ? " high" : "") << (c.lowNoise ? " ln" : ""));
    EXPECT_EQ(c.line, LineOf(c.level, c.res, c.fast, c.high, c.lowNoise));
  }
}

TEST(Sensor2992Rules, WindowByResolutionAndVariant) {
  const WindowOffsets mono = {4, {17, 19, 11, 13}}, colour = {12, {16, 18, 10, 12}};
  const struct {
    const char* name;
    const WindowOffsets& o;
    uint8_t res;
    bool lowNoise;
    uint16_t w, h, x, y;
    Pairs rows;
  } cases[] = {
      // Full: first row y + 15 = 247 (bits 8-13 0), rows h + 11 = 311;
      // crop 992 / 4, (x + 4) / 4 = 26, row start 17 in low noise.
      {"mono full",
       mono,
       0,
       true,
       992,
       300,
       100,
       232,
       {{0x1000, 0x0501},
        {0x1000, 0x06F7},
        {0x1000, 0x0700},
        {0x1000, 0x0837},
        {0x1000, 0x0901},
        {0x0800, 248},
        {0x0900, 300},
        {0x0A00, 26},
        {0x0B00, 17}}},
      // The colour variant: (x + 12) / 4 = 28, row start 18 without low
      // noise; the whole frame's 3011 rows = 0x0BC3.
      {"colour full",
       colour,
       0,
       false,
       2992,
       3000,
       100,
       0,
       {{0x1000, 0x0501},
        {0x1000, 0x060F},
        {0x1000, 0x0700},
        {0x1000, 0x08C3},
        {0x1000, 0x090B},
        {0x0800, 748},
        {0x0900, 3000},
        {0x0A00, 28},
        {0x0B00, 18}}},
      // 2 x 2: 2y + 15 = 479 = 0x01DF, the column switches, (x + 4) / 4 in
      // both variants, row start 11 / 10 whatever the noise.
      {"mono 2x2",
       mono,
       1,
       true,
       496,
       100,
       100,
       232,
       {{0x1000, 0x0501},
        {0x1000, 0xA500},
        {0x1000, 0x06DF},
        {0x1000, 0x0701},
        {0x1000, 0x086F},
        {0x1000, 0x0900},
        {0x1001, 0x8700},
        {0x0800, 124},
        {0x0900, 100},
        {0x0A00, 26},
        {0x0B00, 11}}},
      // 3 x 3: 3y + 15 = 711 = 0x02C7, rows h + 25 = 125.
      {"colour 3x3",
       colour,
       2,
       false,
       496,
       100,
       100,
       232,
       {{0x1000, 0x0501},
        {0x1000, 0xA500},
        {0x1000, 0x06C7},
        {0x1000, 0x0702},
        {0x1000, 0x087D},
        {0x1000, 0x0900},
        {0x1001, 0x8700},
        {0x0800, 124},
        {0x0900, 100},
        {0x0A00, 26},
        {0x0B00, 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rows, Rows(WindowRows(c.o, c.res, c.lowNoise, c.w, c.h, c.x, c.y)));
  }
  // Past the table a window is the full resolution's.
  EXPECT_EQ(19, RowStartOf(mono, 3, false));
  EXPECT_EQ(16, RowStartOf(colour, 7, true));
}

TEST(Sensor2992Rules, HeaterAndTickClock) {
  const uint16_t heater[][2] = {{1, 350}, {2, 250}, {3, 150}, {4, 0}, {5, 350}, {0xFFFF, 350}};
  for (const auto& h : heater) EXPECT_EQ(h[1], HeaterValue(h[0])) << h[0];
  EXPECT_EQ(180.0, TickMHzOf(1056));
  EXPECT_EQ(150.0, TickMHzOf(1057));
}

}  // namespace sensor_2992_rules_test
}  // namespace vantrel::sensor2992
