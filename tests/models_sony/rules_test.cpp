// The rules the Sony board camera reads its descriptions by, at the edges a
// transcript does not reach: field rows, exposure lines and line lengths.
#include <gtest/gtest.h>

#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace rules_test {

TEST(SonyRules, FieldRowsCarryTheirQuantityShiftedMaskedAndOffset) {
  const struct {
    FieldRow row;
    uint32_t quantity;
    RegRow expected;
  } cases[] = {
      {Fixed(Page(2, 0x08, 1)), 0xFFFF, {0x1002, 0x0801}},                                   // kept as written
      {Field(Page(2, 0x8F, 0), SonyField::kShutter, 16, 0x0F), 0x3ABCDE, {0x1002, 0x8F0A}},  // top bits masked
      {Field(Page(5, 0x15, 0), SonyField::kWidth, 8, 0x1F, 16), 0x02F0, {0x1005, 0x1503}},   // w + 16 = 0x300
      {Field({0xA600, 0}, SonyField::kLeft, 0, 0xFFFF, 8), 0xFFFF, {0xA600, 0x0007}},        // wraps in 16 bits
      {Field({0x1000, 0x4500}, SonyField::kValue, 2, 0xFF), 0x0FFF, {0x1000, 0x45FF}},       // OR'd into the word
      {kFrameLengthRows[0], 0x12345, {0x4000, 0x0001}},
      {kFrameLengthRows[1], 0x12345, {0x5000, 0x2345}},
      {Field({0xA200, 0}, SonyField::kWidth, 0, 0xFFFF, 0, 6), 3070, {0xA200, 511}},               // divided, truncated
      {Field({0xA600, 0}, SonyField::kLeft, 0, 0xFFFF, 12, 6), 6, {0xA600, 3}},                    // (6 + 12) / 6
      {Field({0x8800, 0}, SonyField::kTop, 0, 0xFFFF, 13, 1, 2), 100, {0x8800, 213}},              // 2 x 100 + 13
      {Field(Page(0, 0xDE, 0), SonyField::kValue, 0, 0xFF, 0, 2), 0xFFFFFFFDu, {0x1000, 0xDEFF}},  // -3 / 2 = -1
      {Field({0x30D8, 0}, SonyField::kBottom, 0, 0xFFFF, 424, 1, 2, 4172), 1800, {0x30D8, 4024}},  // below the limit
      {Field({0x30D8, 0}, SonyField::kBottom, 0, 0xFFFF, 424, 1, 2, 4172), 1900, {0x30D8, 4172}},  // held at it
      {AtLeast({0x30C6, 18}, SonyField::kTop, 50), 50, {0x30C6, 18}},
      {AtLeast({0x30C6, 18}, SonyField::kTop, 50), 49, {0x30C6, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.reg);
    const RegRow r = FieldValue(c.row, c.quantity);
    EXPECT_EQ(c.expected.reg, r.reg);
    EXPECT_EQ(c.expected.value, r.value);
  }
  EXPECT_EQ(ProgramTarget::kSensor, OnSensor(Fixed({0x3007, 1})).target);
}

TEST(SonyRules, WindowQuantitiesDerivedFromTheRectangle) {
  const FieldValues v = WindowValues(2000, 1500, 100, 40, 2160);
  const struct {
    SonyField field;
    uint32_t value;
  } cases[] = {
      {SonyField::kLeft, 100},   {SonyField::kTop, 40},      {SonyField::kWidth, 2000},      {SonyField::kHeight, 1500},
      {SonyField::kRight, 2100}, {SonyField::kBottom, 1540}, {SonyField::kRowsLeftOut, 660}, {SonyField::kNone, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, v.Of(c.field)) << static_cast<int>(c.field);
}

TEST(SonyRules, ExposureLinesByRuleClockFactorAndLeast) {
  static constexpr uint32_t kOffsets[] = {209, 135};
  static constexpr uint32_t kLeast[] = {4, 8};
  static constexpr double kClocks[] = {31.169, 15.5845};
  static constexpr uint8_t kTimes[] = {1, 2};
  SonyExposure halfUp;
  halfUp.clockMHz = 74;
  SonyExposure offset;
  offset.rule = SonyLineRule::kAfterOffset;
  offset.clockMHz = 48;
  offset.offset = kOffsets;
  offset.minLines = kLeast;
  SonyExposure binned;
  binned.rule = SonyLineRule::kRounded;
  binned.clocks = kClocks;
  binned.linesTimes = kTimes;
  static constexpr double kTruncClocks[] = {54.6, 27.3};
  SonyExposure truncated;
  truncated.rule = SonyLineRule::kTruncated;
  truncated.clocks = kTruncClocks;
  truncated.linesTimes = kTimes;
  const struct {
    const SonyExposure* e;
    uint32_t timeUs;
    uint8_t res;
    int32_t line;
    uint32_t lines;
  } cases[] = {
      {&halfUp, 1000, 0, 246, 301},             // (74000 + 123) / 246
      {&halfUp, 0, 0, 246, 1},                  // at least one line
      {&halfUp, 1000, 0, 0, 1},                 // no line length: the least
      {&offset, 1000, 0, 736, 64},              // (48000 - 209) / 736
      {&offset, 30, 1, 214, 8},                 // (1440 - 135) / 214 = 6, the resolution's least is 8
      {&offset, 30, 5, 214, 8},                 // beyond the table: its last row
      {&offset, 1, 0, 736, 4},                  // negative before the offset
      {&binned, 10000, 0, 900, 346},            // 311690 / 900 rounded
      {&binned, 10000, 1, 480, 650},            // 155845 / 480 = 324.7 -> 325, counted twice
      {&binned, 200000000, 1, 1, 0xFFFFFFFFu},  // 3116900000 doubled beyond 32 bits: all ones
      {&binned, 0xFFFFFFFFu, 1, 1, 1},          // beyond 32 bits before doubling: none, so the least
      {&truncated, 244, 0, 1680, 7},            // 13322.4 / 1680 = 7.93, not rounded up
      {&truncated, 244, 1, 840, 14},            // 6661.2 / 840 = 7.93 -> 7, counted twice
      {&truncated, 65785, 0, 1680, 2138},       // 3591861 / 1680 = 2138.01
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeUs << " us at " << int{c.res});
    EXPECT_EQ(c.lines, SonyExposureLines(*c.e, c.timeUs, c.res, c.line));
  }
}

// Lines truncated rather than rounded, and a long exposure's frame cut to
// what the sensor's 17 frame-length bits hold.
TEST(SonyRules, TruncatedLinesAndTheLongestFrame) {
  static constexpr double kClocks[] = {54.6, 27.3};
  static constexpr uint8_t kTimes[] = {1, 2};
  SonyExposure e;
  e.rule = SonyLineRule::kTruncated;
  e.clocks = kClocks;
  e.linesTimes = kTimes;
  e.clockMHz = 54.6;
  e.shutter = {7, 0, 8, 8};
  e.frameMargin = 2145;
  e.frameHeightTimes = 0;
  e.frameAtMost = 0x1FFFF;
  const struct {
    uint32_t timeUs;
    uint8_t res;
    int32_t line;
    uint32_t lines, frame, shutter;
  } cases[] = {
      {244, 0, 840, 15, 2145, 2130},          // 13322.4 / 840 = 15.86: 15, not 16
      {10000, 1, 420, 1300, 2145, 845},       // 273000 / 420 = 650, counted twice
      {0, 1, 420, 1, 2145, 2144},             // none, doubled: still the least one
      {2016339, 0, 840, 131062, 0x1FFFE, 8},  // the longest frame 17 bits hold, less one
      {2016354, 0, 840, 131063, 0x1FFFF, 8},  // and from there on the longest itself
      {2000000, 1, 420, 260000, 0x1FFFF, 8},  // 260008 lines would not fit
      {1000, 0, 0, 1, 2145, 2144},            // no line length: no count, so the least
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeUs << " us at " << int{c.res});
    EXPECT_EQ(c.lines, SonyExposureLines(e, c.timeUs, c.res, c.line));
    const FieldValues v = ExposureValues(e, c.timeUs, c.res, c.line, 0);
    EXPECT_EQ(c.frame, v.frame);
    EXPECT_EQ(c.shutter, v.shutter);
  }
}

// Lines of the time less a fixed offset, truncated toward zero: a time
// below the offset is the least line.
TEST(SonyRules, LinesAfterATimeOffset) {
  SonyExposure e;
  e.rule = SonyLineRule::kLessTime;
  e.clockMHz = 150.5;
  e.timeOffsetUs = 3.85;
  const struct {
    uint32_t timeUs;
    int32_t line;
    uint32_t lines;
  } cases[] = {
      {244, 3750, 9},       // 240.15 x 150.5 / 3750 = 9.64
      {32894, 3750, 1319},  // 1319.99
      {32895, 3750, 1320},  // 1320.03
      {3, 3750, 1},         // -0.03 toward zero: none, so the least
      {0, 3750, 1},         // negative: the least
      {94000, 4500, 3143},  // 93996.15 x 150.5 / 4500 = 3143.65
      {1000, 0, 1},         // no line length: the least
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeUs << " us at " << c.line);
    EXPECT_EQ(c.lines, SonyExposureLines(e, c.timeUs, 0, c.line));
  }
}

// Lines of a line counted in a share of its clocks, rounded half up, by the
// resolution's factor.
TEST(SonyRules, LinesOfAScaledLine) {
  static constexpr double kFactors[] = {22.18, 30.5};
  SonyExposure e;
  e.rule = SonyLineRule::kScaledLine;
  e.clocks = kFactors;
  e.lineDivisor = 2.46;
  const struct {
    uint32_t timeUs;
    uint8_t res;
    int32_t line;
    uint32_t lines;
  } cases[] = {
      {244, 0, 1120, 12},      // 5411.92 / 455.28 + 0.5 = 12.39
      {244, 1, 1120, 16},      // 7442 / 455.28 + 0.5 = 16.85
      {39195, 0, 1120, 1909},  // 1909.48
      {39196, 0, 1120, 1910},  // 1909.53, rounded up
      {94000, 0, 3360, 1526},  // 2084920 / 1365.85 + 0.5
      {0, 0, 1120, 1},         // none: the least
      {1000, 0, 0, 1},         // no line length: the least
      {0xFFFFFFFFu, 1, 1, 1},  // beyond 32 bits: none, so the least
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeUs << " us at " << int{c.res});
    EXPECT_EQ(c.lines, SonyExposureLines(e, c.timeUs, c.res, c.line));
  }
}

TEST(SonyRules, FrameLengthFixedOrFromTheWindowHeight) {
  static constexpr uint32_t kFixed[] = {0, 1225, 0, 0};
  static constexpr uint8_t kTimes[] = {1, 1, 1, 2};
  SonyExposure e;
  e.rule = SonyLineRule::kRounded;
  e.clockMHz = 27;
  e.frameLines = kFixed;
  e.heightTimes = kTimes;
  e.frameMargin = 145;
  e.shutter = {10, 0, 10, 10};
  SonyExposure twice = e;
  twice.heightTimes = {};
  twice.frameHeightTimes = 2;
  const struct {
    const SonyExposure* e;
    uint8_t res;
    uint32_t height;
    uint32_t frame;
    uint32_t shutter;
  } cases[] = {
      // 1 ms at line 1000: N = 27 lines.
      {&e, 0, 1536, 1681, 1654},      // 1536 + 145
      {&e, 1, 1536, 1225, 1198},      // fixed at 1920 x 1080
      {&e, 3, 768, 1681, 1654},       // binned: 2 x 768 + 145
      {&twice, 0, 1000, 2145, 2118},  // twice at every resolution
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.res} << " at " << c.height);
    const FieldValues v = ExposureValues(*c.e, 1000, c.res, 1000, c.height);
    EXPECT_EQ(c.frame, v.frame);
    EXPECT_EQ(c.shutter, v.shutter);
  }
  FieldValues speed;
  speed.realtimeOff = 1;
  speed.area8 = 393216;  // 1536 x 2048 / 8
  EXPECT_EQ(1u, speed.Of(SonyField::kRealtimeOff));
  EXPECT_EQ((RegRow{0x5E00, 0}).value, FieldValue(Field({0x5E00, 0}, SonyField::kArea8, 21, 0xFFFF), 393216).value);
  EXPECT_EQ(12288, FieldValue(Field({0x5C00, 0}, SonyField::kArea8, 5, 0xFFFF), speed.area8).value);
}

// Frames that count half the window's rows, with a margin by resolution
// (the last one's beyond the table).
TEST(SonyRules, FrameOfHalfTheWindowWithMarginsByResolution) {
  static constexpr uint32_t kMargins[] = {55, 35, 27};
  SonyExposure e;
  e.halfHeight = true;
  e.margins = kMargins;
  e.frameMargin = 48;  // not taken where the margins are given
  const struct {
    uint8_t res;
    uint32_t height, frame;
  } cases[] = {{0, 4928, 2519}, {0, 767, 438}, {1, 2464, 1267}, {2, 1648, 851}, {3, 100, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.res} << " at " << c.height);
    EXPECT_EQ(c.frame, WindowFrame(e, c.res, c.height));
  }
}

// A still's time scaled by the readouts' factors: 2 where the mask has the
// readout, 1 elsewhere, truncated and kept within 32 bits.
TEST(SonyRules, StillExposureByTheReadoutsFactors) {
  constexpr uint32_t kTwiceAt = ~uint32_t{0x5};  // all but readouts 0 and 2
  const struct {
    uint32_t time;
    uint8_t from, to;
    uint32_t scaled;
  } cases[] = {
      {10000, 0, 1, 5000},
      {10001, 0, 1, 5000},
      {10000, 0, 2, 10000},
      {10000, 1, 0, 20000},
      {10000, 1, 3, 10000},
      {10000, 2, 3, 5000},
      {10000, 40, 0, 10000},  // beyond the mask's 32 readouts: 1
      {0xF0000000u, 1, 0, 0xFFFFFFFFu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.from} << " to " << int{c.to});
    EXPECT_EQ(c.scaled, StillExposureByFactors(c.time, kTwiceAt, c.from, c.to));
  }
}

// Lines the frame length cannot hold are halved, the line written with them
// doubled each time, until below the bound; the line kept is the caller's.
TEST(SonyRules, LongExposureHalvedWithItsLineDoubled) {
  SonyExposure e;
  e.rule = SonyLineRule::kRounded;
  e.clockMHz = 1;
  e.frameMargin = 100;
  e.shutter = {6, 0, 6, 6};
  e.halveFrom = 1000;
  SonyExposure never = e;
  never.halveFrom = 0;
  const struct {
    const SonyExposure* e;
    uint32_t timeUs;  // lines at a line of one clock
    uint32_t frame, shutter, line;
  } cases[] = {
      {&e, 50, 100, 50, 1},        // within the frame
      {&e, 999, 1005, 6, 1},       // just below the bound
      {&e, 1000, 506, 6, 2},       // 500 lines at twice the line
      {&e, 4001, 506, 6, 8},       // 4001 -> 2000 -> 1000 -> 500
      {&never, 4001, 4007, 6, 1},  // no bound: the lines as they are
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeUs);
    const FieldValues v = ExposureValues(*c.e, c.timeUs, 0, 1, 0);
    EXPECT_EQ(c.frame, v.frame);
    EXPECT_EQ(c.shutter, v.shutter);
    EXPECT_EQ(c.line, v.line);
    EXPECT_EQ(c.line, v.Of(SonyField::kLine));
  }
}

TEST(SonyRules, LineLengthByTableFifthsOfWidthAndHalving) {
  static constexpr SpeedLines kByRes[] = {{{9500, 7750}, {19000, 15000}, {4500, 5400}, {5250, 5400}}};
  static constexpr SpeedLines kFifths[] = {{{16}, {32}, {640}, {1120}}};
  SonySpeed table;
  table.bySpeed = kByRes;
  table.other = {{3750, 3750}, {3750, 3750}, {3750, 3750}, {3750, 3750}};
  table.columns = 2;
  table.halvedAt = 1u << 1;
  SonySpeed fifths;
  fifths.bySpeed = kFifths;
  fifths.other = {{2400}, {2400}, {2400}, {2400}};
  fifths.form = SonyLineForm::kFifthsOfWidth;
  static constexpr SpeedLines kNarrower[] = {AnyLink(30000, 7560)};
  SonySpeed narrower;
  narrower.bySpeed = kNarrower;
  narrower.other = kNarrower[0];
  narrower.columns = 2;
  narrower.narrowerBy = 3;
  const struct {
    const SonySpeed* sp;
    uint16_t level;
    uint8_t res;
    bool link, high;
    uint32_t width;
    int32_t length;
    uint16_t written;
    int32_t leftOut = 0;
  } cases[] = {
      {&table, 0, 0, false, false, 0, 9500, 9500},
      {&table, 0, 0, false, true, 0, 19000, 19000},
      {&table, 0, 1, true, false, 0, 5400, 2700},   // the binned resolution takes half
      {&table, 0, 2, true, true, 0, 5400, 5400},    // beyond the columns: the last, not halved
      {&table, 7, 1, false, false, 0, 3750, 1875},  // beyond the speeds: the other row
      {&fifths, 0, 0, true, true, 1920, 1120, 1120},
      {&fifths, 0, 0, false, false, 1920, 6144, 6144},          // 16 x 1920 / 5
      {&fifths, 0, 0, false, true, 100, 640, 640},              // 32 x 100 / 5
      {&fifths, 0, 0, false, false, 103, 328, 328},             // 329.6 down to a multiple of 8
      {&fifths, 3, 0, false, false, 1920, 2400, 2400},          // the other row is not in fifths
      {&narrower, 0, 0, false, false, 0, 29040, 29040, 320},    // 30000 - 3 x 320 at resolution 0
      {&narrower, 0, 1, false, false, 0, 7560, 7560, 320},      // not beyond it
      {&narrower, 0, 0, false, false, 0, 35536, 35536, 20000},  // 30000 - 60000 kept in 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << int{c.res} << "/" << c.link << c.high << "/" << c.width);
    const SonyLine line = SonyLineLength(*c.sp, c.level, c.res, c.link, c.high, c.width, c.leftOut);
    EXPECT_EQ(c.length, line.length);
    EXPECT_EQ(c.written, line.written);
  }
}

TEST(SonyRules, GainCodeByRule) {
  const struct {
    SonyGainRule rule;
    uint16_t percent;
    uint16_t code;
    double factor = 1.0;  // the gain scaled first (the dB-step rules)
  } cases[] = {
      {SonyGainRule::kSteps01dB, 1000, 200},
      {SonyGainRule::kSteps03dB, 1000, 66},
      {SonyGainRule::kReciprocal, 200, 1024},
      {SonyGainRule::kReciprocal, 100, 0},
      {SonyGainRule::kFraction, 1000, 1877},  // (1 - 100 / 1200) x 2048 = 1877.3
      {SonyGainRule::kFraction, 0, 0x8000},   // gain 0: the least code
      {SonyGainRule::kNegativeReciprocal, 200, static_cast<uint16_t>(-1024)},
      {SonyGainRule::kNegativeReciprocal, 0, static_cast<uint16_t>(-204800)},  // taken as 1
      {SonyGainRule::kFrom4095, 100, 0},
      {SonyGainRule::kFrom4095, 3000, 3959},  // 4095 - 136 (136.5 truncated)
      // 1024 - 46 (46.5 truncated); gain 0 is taken as 1.
      {SonyGainRule::kFrom1024, 2200, 978},
      {SonyGainRule::kFrom1024, 0, static_cast<uint16_t>(1024 - 102400)},
      // The reciprocal's fraction kept until the difference is truncated:
      // 2048 - 682.67 = 1365.33 and 2048 - 136.53 = 1911.47, one below the
      // truncated reciprocal's codes.
      {SonyGainRule::kReciprocalExact, 300, 1365},
      {SonyGainRule::kReciprocalExact, 1500, 1911},
      {SonyGainRule::kReciprocalExact, 100, 0},
      {SonyGainRule::kReciprocalExact, 0, static_cast<uint16_t>(2048 - 204800)},  // taken as 1
      {SonyGainRule::kSteps03dB, 100, 14, 1.67},                                  // 66.67 x log10(1.67) = 14.8
      {SonyGainRule::kSteps03dB, 5000, 128, 1.67},                                // 66.67 x log10(83.5) = 128.1
      {SonyGainRule::kSteps01dB, 100, 44, 1.67},                                  // 200 x log10(1.67) = 44.5
      {SonyGainRule::kSteps03dB, 0, 0, 1.67},                                     // gain 0: saturated, as 16 bits
      {SonyGainRule::kReciprocal, 200, 1024, 1.67},                               // the other rules take no factor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " x " << c.factor);
    EXPECT_EQ(c.code, SonyGainCode(c.rule, c.percent, c.factor));
  }
}

}  // namespace rules_test
}  // namespace vantrel
