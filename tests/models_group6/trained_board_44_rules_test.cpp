// The 44 frames-per-second boards' rules as tables from their
// documentation: the sensor's gain-code table and its words, the 11 um
// sensor's gain stages, the fixed line's blanking and the lines of a line.
#include <gtest/gtest.h>

#include "models/common/gain_code_table.h"
#include "models/common/trained_board_desc.h"

namespace vantrel::trainedboard {
namespace trained_board_44_rules_test {

// Both ends of ranges of the table, and the 44 frames-per-second board's
// code 10 up to 136 %.
TEST(TrainedBoard44Rules, GainCodeTable) {
  const struct {
    uint16_t gain;
    uint8_t code, floor10;
  } rows[] = {
      {0, 0, 10},     {32, 0, 10},    {33, 1, 10},    {98, 3, 10},    {99, 5, 10},    {100, 6, 10},   {101, 12, 10},
      {125, 9, 10},   {126, 10, 10},  {136, 10, 10},  {137, 13, 13},  {178, 13, 13},  {179, 14, 14},  {445, 22, 22},
      {446, 26, 26},  {1027, 31, 31}, {1030, 31, 31}, {1031, 61, 61}, {1163, 62, 62}, {1164, 35, 35}, {1967, 51, 51},
      {1968, 55, 55}, {2118, 59, 59}, {2119, 63, 63}, {2200, 63, 63}, {2218, 63, 63}, {2219, 54, 54}, {46, 1, 10},
      {47, 2, 10},    {50, 2, 10},    {51, 4, 10},    {123, 12, 10},  {124, 9, 10},   {195, 7, 7},    {213, 7, 7},
      {214, 16, 16},  {444, 32, 32},  {690, 37, 37},  {692, 37, 37},  {693, 34, 34},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.code, gaincodes::GainCode(r.gain)) << r.gain;
    EXPECT_EQ(r.floor10, gaincodes::GainCodeFloor10(r.gain)) << r.gain;
  }
  // No code twice (the table has no code 38), the ranges rising.
  bool seen[64] = {};
  uint16_t last = 0;
  for (const gaincodes::CodeRange& r : gaincodes::kCodes) {
    ASSERT_LT(r.code, 64);
    EXPECT_FALSE(seen[r.code]) << int(r.code);
    seen[r.code] = true;
    EXPECT_LE(last, r.upTo);
    last = r.upTo;
  }
  EXPECT_FALSE(seen[38]);
}

TEST(TrainedBoard44Rules, GainCodeWords) {
  const struct {
    uint8_t code;
    uint16_t high, low;
  } rows[] = {
      {10, 0x04A2, 0xA63A},  // 0x400 | 0xA0 | 2; (2 << 14) | 0x263A
      {13, 0x04D3, 0x663A},  // 0x400 | 0xD0 | 3; (1 << 14)
      {0, 0x0400, 0x263A},
      {63, 0x07FF, 0xE63A},  // 0x400 | 0x3F0 | 15; (3 << 14)
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.high, gaincodes::CodeWordHigh(r.code)) << int(r.code);
    EXPECT_EQ(r.low, gaincodes::CodeWordLow(r.code)) << int(r.code);
  }
}

// Each stage's edges (no stage 4), and its two words in LCG and out of it.
TEST(TrainedBoard44Rules, GainStages) {
  const struct {
    uint16_t gain, stage, odd, lcg, other;
  } rows[] = {
      {100, 1, 0xAA69, 0x24C4, 0x2004},                                    // (0x931 << 2), (0x801 << 2)
      {248, 1, 0xAA69, 0x24C4, 0x2004}, {249, 2, 0x2A69, 0x24C9, 0x2009},  // (0x932 << 2) + 1
      {367, 2, 0x2A69, 0x24C9, 0x2009}, {368, 3, 0xAA69, 0x24CD, 0x200D},  // (0x933 << 2) + 1
      {369, 3, 0xAA69, 0x24CD, 0x200D}, {370, 5, 0xAA69, 0x24D6, 0x2016},  // (0x935 << 2) + 2
      {494, 5, 0xAA69, 0x24D6, 0x2016}, {495, 6, 0x2A69, 0x24DB, 0x201B},  // (0x936 << 2) + 3
      {724, 6, 0x2A69, 0x24DB, 0x201B}, {725, 7, 0xAA69, 0x24DF, 0x201F},  // (0x937 << 2) + 3
      {800, 7, 0xAA69, 0x24DF, 0x201F},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.gain);
    const uint16_t s = GainStage(r.gain);
    EXPECT_EQ(r.stage, s);
    EXPECT_EQ(r.odd, StageWordOdd(s));
    EXPECT_EQ(r.lcg, StageWordCount(s, true));
    EXPECT_EQ(r.other, StageWordCount(s, false));
  }
}

// The frame stays max(N, 2048 + B) lines long.
TEST(TrainedBoard44Rules, FixedLineBlanking) {
  const struct {
    uint32_t lines, base, sent;
    uint16_t blanking;
  } rows[] = {
      {843, 0, 843, 0},         {843, 3600, 843, 3600},       {0, 16, 1, 16},          {2047, 9000, 2047, 9000},
      {2048, 9000, 2048, 9000}, {8427, 9000, 8427, 2621},     {11047, 9000, 11047, 1}, {11048, 9000, 11048, 0},
      {8427, 0, 8427, 0},       {5056180, 20000, 5056180, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.lines << " lines, base " << r.base);
    const BlankedExposure e = BlankedLines(r.lines, r.base);
    EXPECT_EQ(r.sent, e.lines);
    EXPECT_EQ(r.blanking, e.blanking);
  }
}

TEST(TrainedBoard44Rules, LinesOfALine) {
  const struct {
    uint32_t time;
    double clock;
    uint32_t line, lines;
  } rows[] = {
      {10000, 45.0, 534, 843},         // 842.70 + 0.5
      {100000, 45.0, 534, 8427},       // 8426.97 + 0.5
      {100, 45.0, 534, 8},             // 8.43 + 0.5
      {10000, 21.0, 1558, 135},        // E = 1040: 134.79 + 0.5
      {10000, 21.0, 548, 383},         // E = 30: 383.21 + 0.5
      {1, 21.0, 548, 0},               // the exposure register raises it to 1
      {60000000, 21.0, 518, 2432432},  // 2432432.43 + 0.5
  };
  for (const auto& r : rows) EXPECT_EQ(r.lines, LinesOf(r.time, r.clock, r.line)) << r.time << " / " << r.line;
}

}  // namespace trained_board_44_rules_test
}  // namespace vantrel::trainedboard
