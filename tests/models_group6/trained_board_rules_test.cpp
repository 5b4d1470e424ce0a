// The second-revision board's rules as tables from its documentation: the
// exposure's lines, the five-bit gain code and its extra value, the
// sequencer's gain entry and the frame's USB packets.
#include <gtest/gtest.h>

#include "models/common/trained_board_desc.h"

namespace vantrel::trainedboard {
namespace trained_board_rules_test {

TEST(TrainedBoardRules, ExposureLines) {
  const struct {
    uint32_t time;
    double clock;
    uint32_t extra, lines;
  } rows[] = {
      {10000, 25.0, 1000, 160},       // 10000 x 25 / 1560 + 0.5 = 160.76
      {10000, 50.0, 1000, 321},       // the clock raised: 320.99 + 0.5
      {1, 25.0, 0, 0},                // 0.04 + 0.5: the exposure register raises it to 1
      {60000000, 25.0, 16, 2604167},  // 2604166.67 + 0.5
  };
  for (const auto& r : rows) EXPECT_EQ(r.lines, ExposureLines(r.time, r.clock, r.extra)) << r.time;
}

TEST(TrainedBoardRules, GainCodeAndExtra) {
  const struct {
    uint16_t gain, code, extra;
    uint16_t word0B, word0A, word09;
  } rows[] = {
      {100, 1, 0x89F1, 0xB010, 0, 0x419E},    // s = 0 gives k = 1
      {149, 1, 0x89F1, 0xB010, 0, 0x419E},    // s = 0
      {150, 1, 0x89F1, 0xB010, 0, 0x419E},    // s = 1
      {250, 3, 0x89F1, 0xB030, 0, 0xC19E},    // s = 3: (3 & 3) << 14
      {300, 4, 0x89F1, 0xB040, 1, 0x019E},    // s = 4: k >> 2 = 1
      {1699, 31, 0x89F1, 0xB1F0, 7, 0xC19E},  // s = 31
      {1700, 31, 0x89F1, 0xB1F0, 7, 0xC19E},  // s = 32: 0x400 x 32 + 0x9F1
      {1750, 31, 0x8DF1, 0xB1F0, 7, 0xC19E},  // s = 33
      {2100, 31, 0xA9F1, 0xB1F0, 7, 0xC19E},  // s = 40
      {2200, 31, 0xA9F1, 0xB1F0, 7, 0xC19E},  // s = 42, above 40
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.gain);
    const GainCodes g = GainOf(r.gain);
    EXPECT_EQ(r.code, g.code);
    EXPECT_EQ(r.extra, g.extra);
    EXPECT_EQ(r.word0B, GainCodeWord(g.code));
    EXPECT_EQ(r.word0A, GainHighWord(g.code));
    EXPECT_EQ(r.word09, GainLowWord(g.code));
  }
}

TEST(TrainedBoardRules, SequencerGain) {
  const struct {
    uint16_t gain, code, extra;
  } rows[] = {{100, 2, 34},   {150, 2, 34},   {200, 4, 34},   {1699, 62, 34},
              {1700, 62, 34}, {1750, 62, 35}, {2100, 62, 42}, {2200, 62, 42}};
  for (const auto& r : rows) {
    const SequencerGain g = SequencerGainOf(r.gain);
    EXPECT_EQ(r.code, g.code) << r.gain;
    EXPECT_EQ(r.extra, g.extra) << r.gain;
  }
}

TEST(TrainedBoardRules, Packets) {
  const struct {
    uint32_t w, h;
    bool high, stream;
    uint16_t tail;
    uint32_t count;
  } rows[] = {
      {2048, 2048, false, false, 4, 8192},  // 4 whole packets a row
      {2048, 2048, true, false, 8, 16384},  // 8 of 256 two-byte samples
      {520, 10, false, false, 0x101, 20},   // 8 samples left: one unit, a packet more
      {516, 10, false, false, 0x001, 10},   // 4 left: no unit, no packet
      {260, 10, true, false, 0x101, 20},    // 4 two-byte samples left
      {2048, 2048, false, true, 8, 8192},   // 4194368 samples: 64 left in 8 units
      {2048, 2048, true, true, 8, 16384},   // 4194336: 32 left in 4-sample units
      {264, 264, false, true, 0x10, 136},   // 69760: 128 left
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << " x " << r.h << (r.high ? " wide" : "") << (r.stream ? " stream" : ""));
    const Packets p = r.stream ? StreamPackets(r.w, r.h, r.high) : RowPackets(r.w, r.h, r.high);
    EXPECT_EQ(r.tail, p.tail);
    EXPECT_EQ(r.count, p.count);
  }
}

}  // namespace trained_board_rules_test
}  // namespace vantrel::trainedboard
