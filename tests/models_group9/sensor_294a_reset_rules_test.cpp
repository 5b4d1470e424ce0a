// The rules of the 4128 x 2808 global-reset camera of the 0x294A line: the
// exposure by readout and under global reset, its board rows, the line
// length by link, speed (faster than the fastest as the fastest) and width,
// the sensor's line value, the frame memory's layout, the burst count and
// the window's alignment and least size.
#include <gtest/gtest.h>

#include "device/cam_types.h"
#include "models/common/sensor_294a_reset_rules.h"
#include "models/core/sensor_rules.h"
#include "support/row_pairs.h"

namespace vantrel::sensor294a {
namespace sensor_294a_reset_rules_test {

using Rows = testsupport::RowPairs;
using testsupport::RowPairsOf;

TEST(Sensor294AResetRules, ExposureByReadoutAndGlobalReset) {
  const struct {
    const char* name;
    uint32_t micros, line;
    uint8_t res;
    uint16_t height;
    bool globalReset;
    uint32_t lines, shutter, frame, heightTerm;
  } cases[] = {
      // 10000 us = 480000 clocks; 480000 / 1080 + 0.5 = 444 lines; base
      // 2808 / 2 + 75 = 1479, shutter 1479 - 444.
      {"short, full readout", 10000, 1080, 0, 2808, false, 444, 1035, 1479, 1404},
      // 48,000,000 / 1080 + 0.5 = 44444 lines, past the base: frame lines + 5.
      {"long, full readout", 1000000, 1080, 0, 2808, false, 44444, 5, 44449, 1404},
      {"short, global reset", 10000, 1080, 0, 2808, true, 444, 5, 1479, 1404},
      // 48 / 1080 rounds to 0 lines: 4 at least; base 2160 / 2 + 75.
      {"below four lines", 1, 1080, 1, 2160, false, 4, 1151, 1155, 1080},
      // 2 x 2 binned: base 1080 + 172, margin 5, height term the height.
      // 480000 / 640 + 0.5 = 750 lines.
      {"2 x 2 binned", 10000, 640, 2, 1080, false, 750, 502, 1252, 1080},
      // 3 x 3 binned: base 1200, margin 7; 480000 / 458 + 0.5 = 1048 lines,
      // 1048 < 1193 so shutter 152.
      {"3 x 3 binned", 10000, 458, 3, 720, false, 1048, 152, 1200, 1200},
      // 1194 lines (546,864 clocks / 458 + 0.5) is past 1193: frame + 7.
      {"3 x 3 binned at the margin", 11393, 458, 3, 720, false, 1194, 7, 1201, 1200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResetExposure e = ResetExposureOf(c.micros, c.line, c.res, c.height, c.globalReset);
    EXPECT_EQ(e.clocks, uint64_t{c.micros} * 48);
    EXPECT_EQ(e.lines, c.lines);
    EXPECT_EQ(e.shutter, c.shutter);
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_EQ(e.height, c.heightTerm);
  }
}

// The 8256 x 5616 sensor on the same board: 50 clocks a microsecond, the
// full readouts (0, 2, 4) against the window's rows + 100 with a margin of
// 12, the half ones (1, 3, 5) half the rows + 100 with 8, the binned ones
// (6, 7) 1080 rows of a frame of 1200 with 8 whatever the window.
TEST(Sensor294AResetRules, EightModeExposureByFamily) {
  const struct {
    const char* name;
    uint32_t micros, line;
    uint8_t res;
    uint16_t height;
    uint32_t lines, shutter, frame, rows;
  } cases[] = {
      // 500,000 clocks / 1048 + 0.5 = 477 lines; 5716 - 477.
      {"full, short", 10000, 1048, 0, 5616, 477, 5239, 5716, 5616},
      // At 50 clocks a line: 5703 lines is one short of 5716 - 12, 5704 is not.
      {"full, last before the margin", 5703, 50, 4, 5616, 5703, 13, 5716, 5616},
      {"full, at the margin", 5704, 50, 2, 5616, 5704, 12, 5716, 5616},
      // 500,000 / 1060 + 0.5 = 472 lines; 2778 / 2 + 100 = 1489.
      {"half", 10000, 1060, 3, 2778, 472, 1017, 1489, 1389},
      // 500,000 / 475 + 0.5 = 1053 lines, whatever the window's 64 rows.
      {"binned 3 x 3", 10000, 475, 7, 64, 1053, 147, 1200, 1080},
      {"binned 2 x 2, under 4 lines", 1, 650, 6, 1080, 4, 1196, 1200, 1080},
      // 3600 s at 500 clocks a line: 360,000,000 lines past the frame.
      {"binned, an hour", 3600000000u, 500, 6, 1080, 360000000, 8, 360000008, 1080},
      // Past 32 bits of lines the count is 0, then the least 4.
      {"lines past 32 bits", 0xFFFFFFFFu, 1, 6, 1080, 4, 1196, 1200, 1080},
      // From 0xFFFFFFF3 lines the frame stops at 0xFFFFFFFF.
      {"frame at its top", 0xFFFFFFF3u, 50, 0, 5616, 0xFFFFFFF3u, 12, 0xFFFFFFFFu, 5616},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResetExposure e = EightModeExposureOf(c.micros, c.line, c.res, c.height);
    EXPECT_EQ(e.clocks, uint64_t{c.micros} * 50);
    EXPECT_EQ(e.lines, c.lines);
    EXPECT_EQ(e.shutter, c.shutter);
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_EQ(e.height, c.rows);
  }
}

TEST(Sensor294AResetRules, ExposureRowsSplitTheWideValues) {
  // 3600 s = 172,800,000,000 clocks (0x28_3BAE_C000); at 7200 clocks a line
  // 24,000,000 lines (0x16E3600), frame + 5, shutter 5.
  const ResetExposure e = ResetExposureOf(3600000000u, 7200, 0, 2808, false);
  EXPECT_EQ(RowPairsOf(ResetShutterRows(e.shutter)), (Rows{{0x302B, 1}, {0x302C, 5}, {0x302D, 0}, {0x302B, 0}}));
  // 7200 x 5 = 36000 = 0x8CA0; 7200 x 1404 = 10,108,800 = 0x9A3F80.
  EXPECT_EQ(RowPairsOf(ResetExposureBoardRows(e, 7200)), (Rows{{0x0500, 0x016E},
                                                               {0x0600, 0x3605},
                                                               {0xEC05, 0x0028},
                                                               {0xEC06, 0x3BAE},
                                                               {0xEC10, 0xC000},
                                                               {0xEC30, 0x0000},
                                                               {0xEC31, 0x8CA0},
                                                               {0xEC24, 0x0000},
                                                               {0xEC0C, 0x009A},
                                                               {0xEC25, 0x3F80},
                                                               {0xEC62, 0x016E},
                                                               {0xEC63, 0x3600},
                                                               {0xEC64, 0x0000},
                                                               {0xEC65, 0x0005},
                                                               {0xEC66, 1404}}));
  // Shutter 1035 = 0x040B at 1080 clocks a line.
  EXPECT_EQ(RowPairsOf(ResetShutterRows(1035)), (Rows{{0x302B, 1}, {0x302C, 0x0B}, {0x302D, 0x04}, {0x302B, 0}}));
}

TEST(Sensor294AResetRules, LineLengthAndSensorLine) {
  const struct {
    const char* name;
    uint16_t speed;
    uint8_t res;
    bool usb3, high;
    uint32_t line, sensorLine;
  } cases[] = {
      {"USB 2.0, full, speed 0, 12 bits", 0, 0, false, true, 63000, 2500},
      {"USB 2.0, crop, speed 2, 8 bits", 2, 1, false, false, 12900, 1280},
      {"USB 2.0, 3 x 3, speed 1, 12 bits", 1, 3, false, true, 3840, 1080},
      {"USB 3, 2 x 2, speed 1: the sensor takes the line", 1, 2, true, false, 1100, 1100},
      {"USB 3, full, speed 0, 12 bits", 0, 0, true, true, 7200, 2500},
      {"USB 3, crop, speed 2, 8 bits", 2, 1, true, false, 1080, 1280},
      {"USB 3, 3 x 3, speed 2, 8 bits", 2, 3, true, false, 458, 540},
      {"speed above 2 as 2 on USB 3", 9, 0, true, true, 2160, 2500},
      {"speed above 2 as 2 on USB 2.0", 3, 2, false, true, 6600, 6600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t line = ResetLineOf(c.speed, c.res, c.usb3, c.high);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(ResetSensorLineOf(c.res, c.high, line), c.sensorLine);
  }
}

TEST(Sensor294AResetRules, FrameMemoryLayout) {
  const struct {
    uint32_t w, h;
    bool high;
    uint32_t slotBytes;
    uint16_t slots, layout0, layout1, layout2;
  } cases[] = {
      // 11,591,424 + 4096 bytes, 512,000,000 / 11,595,520 - 1 = 43 slots;
      // 724,464 + 4 = 724,468 words = 11319 x 64 + 52.
      {4128, 2808, false, 11595520, 43, 52 << 8, 11319, 0},
      // Twice the bytes at 12 bits: 512,000,000 / 23,186,944 - 1 = 21;
      // 1,448,928 + 4 = 1,448,932 = 22639 x 64 + 36.
      {4128, 2808, true, 23186944, 21, 36 << 8, 22639, 0},
      // 128 x 64 = 8192 + 4096 bytes: 41665 slots; 512 + 4 = 516 = 8 x 64 + 4.
      {128, 64, false, 12288, 41665, 4 << 8, 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.high ? " wide" : ""));
    const ResetFrameMemory m = ResetFrameMemoryOf(c.w, c.h, c.high);
    EXPECT_EQ(m.slotBytes, c.slotBytes);
    EXPECT_EQ(m.slots, c.slots);
    EXPECT_EQ(m.layout[0], c.layout0);
    EXPECT_EQ(m.layout[1], c.layout1);
    EXPECT_EQ(m.layout[2], c.layout2);
  }
}

TEST(Sensor294AResetRules, BurstCountDoubledUnderGlobalReset) {
  EXPECT_EQ(ResetTriggerCount(3, false), 3u);
  EXPECT_EQ(ResetTriggerCount(3, true), 5u);
  // The cancel's count: 0x1FFFD, so 1 and 0xFFFD in the board's two words.
  EXPECT_EQ(ResetTriggerCount(0xFFFF, true), 0x1FFFDu);
}

TEST(Sensor294AResetRules, WindowAlignedAndAtLeast128By64) {
  const struct {
    RECT in, out;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 4128, 2808}},
      {{8, 2, 100, 30}, {0, 0, 128, 64}},
      {{4000, 2700, 4128, 2808}, {4000, 2700, 4128, 2808}},
      {{4096, 2800, 4128, 2808}, {4000, 2744, 4128, 2808}},
  };
  for (const auto& c : cases) {
    RECT r = c.in;
    NormalizeRoiRule(&r, kResetRoi, 0, 4128, 2808);
    SCOPED_TRACE(testing::Message() << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom);
    EXPECT_EQ(r.left, c.out.left);
    EXPECT_EQ(r.top, c.out.top);
    EXPECT_EQ(r.right, c.out.right);
    EXPECT_EQ(r.bottom, c.out.bottom);
  }
}

TEST(Sensor294AResetRules, WindowListsByReadout) {
  const struct {
    const char* name;
    uint8_t res;
    uint16_t w, h, x, y;
    bool colour;
    Rows sensor;
    uint16_t board[4];
  } cases[] = {
      // The region {64, 100, 4064, 2100}: 4000 x 2000 from 64 (right edge)
      // and 100. 64 + 48 = 0x70; 64 + 4000 + 136 = 0x1068; 100 / 4 + 1 = 26;
      // (2808 - 2000) / 4 = 202; 2054 = 0x806, 2046 = 0x7FE.
      {"full readout",
       0,
       4000,
       2000,
       64,
       100,
       false,
       {{0x3034, 0},
        {0x3035, 1},
        {0x3036, 0x70},
        {0x3037, 0x00},
        {0x3038, 0x68},
        {0x3039, 0x10},
        {0x30DD, 1},
        {0x30E0, 26},
        {0x30E1, 0},
        {0x30DE, 202},
        {0x30DF, 0},
        {0x30E2, 0},
        {0x312F, 8},
        {0x3130, 0x06},
        {0x3131, 0x08},
        {0x3132, 0xFE},
        {0x3133, 0x07}},
       {1000, 2000, 2, 14}},
      // Whole crop on the colour sensor: 48; 4096 + 128 = 0x1080; 0;
      // 0; 2160 + 24 = 0x888, 2160 + 16 = 0x880.
      {"crop, colour",
       1,
       4096,
       2160,
       0,
       0,
       true,
       {{0x3034, 0},
        {0x3035, 1},
        {0x3036, 0x30},
        {0x3037, 0x00},
        {0x3038, 0x80},
        {0x3039, 0x10},
        {0x30DD, 1},
        {0x30E0, 0},
        {0x30E1, 0},
        {0x30DE, 0},
        {0x30DF, 0},
        {0x30E2, 0},
        {0x312F, 8},
        {0x3130, 0x88},
        {0x3131, 0x08},
        {0x3132, 0x80},
        {0x3133, 0x08}},
       {1024, 2160, 7, 11}},
      // 2 x 2 binned 1024 x 512 from 256 and 40: 256 + 1024 + 80 = 0x550;
      // 40 / 2 = 20; (1080 - 512) / 2 = 284 = 0x11C; 532 = 0x214, 528 = 0x210;
      // the board's column 256 / 4 + 8. No 0x3133.
      {"2 x 2 binned",
       2,
       1024,
       512,
       256,
       40,
       false,
       {{0x3034, 0},
        {0x3035, 0},
        {0x3036, 0x00},
        {0x3037, 0x01},
        {0x3038, 0x50},
        {0x3039, 0x05},
        {0x30DD, 1},
        {0x30E0, 20},
        {0x30E1, 0},
        {0x30DE, 0x1C},
        {0x30DF, 0x01},
        {0x30E2, 3},
        {0x312F, 4},
        {0x3130, 0x14},
        {0x3131, 0x02},
        {0x3132, 0x10}},
       {256, 512, 72, 10}},
      // 3 x 3 binned: the board alone, x / 4 + 4 and y + 10 (+ 1 in colour).
      {"3 x 3 binned, colour", 3, 640, 360, 80, 20, true, {}, {160, 360, 24, 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Window win = ResetWindowOf(c.res, c.w, c.h, c.x, c.y, c.colour);
    EXPECT_EQ(RowPairsOf(win.sensor), c.sensor);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(win.board[i], c.board[i]) << i;
  }
}

}  // namespace sensor_294a_reset_rules_test
}  // namespace vantrel::sensor294a
