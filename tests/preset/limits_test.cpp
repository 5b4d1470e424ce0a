// The default record and the clamping of a record to its model.
#include <gtest/gtest.h>

#include <cstring>

#include "device/preset_limits.h"

namespace vantrel {
namespace {

// The base model of all tests here. It does not switch on black level, level range or lanes, so a
// case that needs one of them sets it itself.
PresetModel Cooled() {
  PresetModel m;
  m.tecOnOff = true;
  m.maxFanSpeed = 3;
  m.defFan = 1;
  m.tecTargetMin = -500;
  m.tecTargetMax = 400;
  m.expoMax = 10000000;
  m.expoDefault = 20000;
  m.enabledFormats = 0b10011;  // formats 0, 1 and 4
  // The default is one of the enabled formats, which makes 4 the value to fall back to when a
  // record asks for a format it cannot have.
  m.defPixelFormat = 4;
  m.gainRange = true;
  return m;
}

// DefaultPreset gets no pipeline and so leaves the settings block at zero, which is outside the
// limits for fields such as Gamma. The values set here are in range, so that in the clamping tests
// only the edited field is expected to change.
PresetRecord Valid(const PresetModel& m) {
  PresetRecord rec;
  DefaultPreset(m, nullptr, &rec);
  rec.settings.AutoExposureTarget = 120;
  rec.settings.WhiteBalanceTemp = 6503;
  rec.settings.WhiteBalanceTint = 1000;
  rec.settings.Gamma = 100;
  rec.bandwidth = 100;
  rec.hdrK = 1;
  return rec;
}

TEST(PresetDefault, FollowsTheModel) {
  PresetModel m = Cooled();
  m.blackLevel = true;
  m.depth = BlackLevelDepth::kRaw12;
  m.defBlackLevel = 10;
  m.voltageBiasMax = 50;
  m.defVoltageBias = 7;
  PresetRecord rec;
  // The fill makes a field that DefaultPreset forgets visible: it would read as 0xAB bytes and not
  // as a zero that happens to look right.
  std::memset(&rec, 0xAB, sizeof rec);
  DefaultPreset(m, nullptr, &rec);
  EXPECT_EQ(std::u16string(rec.name), u"default");
  EXPECT_EQ(rec.triggerExpoTime, 5000000u);  // a 10 s maximum is capped at 5 s
  EXPECT_EQ(rec.videoExpoTime, 20000u);
  EXPECT_EQ(rec.pixelFormat(), 4);
  EXPECT_EQ(rec.formatMarker(), 'F');
  // The model's 8-bit level of 10 is scaled to 12 bits: 10 × 16 = 160.
  EXPECT_EQ(rec.blackLevel, 160);
  EXPECT_EQ(rec.voltageBias, 7);
  EXPECT_EQ(rec.binning, 1);
  EXPECT_EQ(rec.usmRadius, 2);
  EXPECT_EQ(rec.settings.AeThreshold, 5u);
  EXPECT_EQ(rec.settings.Hue, 0);  // no pipeline: a zero block
  // Now only formats 1 and 4 are offered, and the default of 25 is not among them. The second call
  // writes over the record of the first.
  m.enabledFormats = 0b10010;
  m.defPixelFormat = 25;
  DefaultPreset(m, nullptr, &rec);
  EXPECT_EQ(rec.pixelFormat(), 1);  // lowest offered when the default is not
}

// Comparing all bytes shows that clamping leaves a valid record entirely alone, including fields
// no other test looks at.
TEST(PresetDefault, IsAlreadyWithinLimits) {
  const PresetModel m = Cooled();
  PresetRecord rec = Valid(m);
  const PresetRecord before = rec;
  LimitPreset(m, &rec);
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
}

// `edit` may change the model as well as the record, and `check` sees the record after clamping.
// Both are plain function pointers, so the lambdas cannot capture.
struct LimitCase {
  const char* what;
  void (*edit)(PresetModel&, PresetRecord&);
  void (*check)(const PresetRecord&);
};

class PresetLimit : public ::testing::TestWithParam<LimitCase> {};

// The record is made valid before the edit. A capability that `edit` switches on therefore affects
// only LimitPreset and not the defaults already filled in.
TEST_P(PresetLimit, Clamps) {
  PresetModel m = Cooled();
  PresetRecord rec = Valid(m);
  GetParam().edit(m, rec);
  LimitPreset(m, &rec);
  GetParam().check(rec);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetLimit,
    ::testing::Values(
        LimitCase{"GammaBelowRange", [](PresetModel&, PresetRecord& r) { r.settings.Gamma = 5; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.settings.Gamma, 20); }},
        LimitCase{"FanAboveMaximum", [](PresetModel&, PresetRecord& r) { r.fan = 9; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.fan, 3); }},
        LimitCase{"CoolerWithoutFan",
                  [](PresetModel&, PresetRecord& r) {
                    // A running cooler must not be left without a fan. The fan goes to the model's
                    // maximum of 3, not to its default of 1.
                    r.tec = 1;
                    r.fan = 0;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.fan, 3); }},
        LimitCase{"TecTargetBelowRange", [](PresetModel&, PresetRecord& r) { r.tecTarget = -900; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.tecTarget, -500); }},
        LimitCase{"LevelRangeModeNegative",
                  [](PresetModel& m, PresetRecord& r) {
                    // The flag has to be set, because without it the mode is forced to 0, as the
                    // next case shows. 0xFE is -2 when read as a signed byte, and 2 is expected.
                    m.levelRange = true;
                    r.levelRangeMode = 0xFE;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.levelRangeMode, 2); }},
        LimitCase{"LevelRangeWithoutHardware", [](PresetModel&, PresetRecord& r) { r.levelRangeMode = 1; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.levelRangeMode, 0); }},
        LimitCase{"LaneEqualToCount",
                  [](PresetModel& m, PresetRecord& r) {
                    // Lanes count from 0, so with four of them the highest valid index is 3; a
                    // lane equal to the count is pulled back to it.
                    m.laneCount = 4;
                    r.lane = 4;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.lane, 3); }},
        LimitCase{"FormatExcludedAtResolution",
                  [](PresetModel& m, PresetRecord& r) {
                    // Format 1 is enabled on this model, but bit 1 of the exclusion mask rules it
                    // out, so the record falls back to the default format 4.
                    r.pixelFormat() = 1;
                    m.excludedFormats = 0b10;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.pixelFormat(), 4); }},
        LimitCase{"FormatNotOffered", [](PresetModel&, PresetRecord& r) { r.pixelFormat() = 2; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.pixelFormat(), 4); }},
        LimitCase{"BlackLevelRaw10",
                  [](PresetModel& m, PresetRecord& r) {
                    // 500 is cut to the 10-bit limit of 124. It is not reset to 0, which happens
                    // only when the model has no black level, as in the next case.
                    m.blackLevel = true;
                    m.depth = BlackLevelDepth::kRaw10;
                    r.blackLevel = 500;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.blackLevel, 124); }},
        LimitCase{"BlackLevelWithoutSetting", [](PresetModel&, PresetRecord& r) { r.blackLevel = 5; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.blackLevel, 0); }},
        LimitCase{"AeLimitsZero",
                  [](PresetModel&, PresetRecord& r) {
                    // Zero is not accepted as a limit and is replaced by 350000 and 500, the same
                    // numbers that the oldest table layouts receive as defaults.
                    r.aeMaxTime = 0;
                    r.aeMaxGain = 0;
                  },
                  [](const PresetRecord& r) {
                    EXPECT_EQ(r.aeMaxTime, 350000u);
                    EXPECT_EQ(r.aeMaxGain, 500u);
                  }},
        LimitCase{"ThresholdsOutOfRange",
                  [](PresetModel&, PresetRecord& r) {
                    // Values out of range go back to a fixed default here and not to the nearest
                    // bound: 16 and 1 both become 5, and a damping of 1001 becomes 0.
                    r.settings.AeThreshold = 16;
                    r.settings.AeThldTrigger = 1;
                    r.settings.ExpoTimeDamp = 1001;
                  },
                  [](const PresetRecord& r) {
                    EXPECT_EQ(r.settings.AeThreshold, 5u);
                    EXPECT_EQ(r.settings.AeThldTrigger, 5u);
                    EXPECT_EQ(r.settings.ExpoTimeDamp, 0);
                  }},
        LimitCase{"PseudoColourHighBits", [](PresetModel&, PresetRecord& r) { r.settings.PseudoEnd = 0x01FFFFFF; },
                  [](const PresetRecord& r) { EXPECT_EQ(r.settings.PseudoEnd, 0u); }},
        LimitCase{"RgbModeKeepsGains",
                  [](PresetModel& m, PresetRecord& r) {
                    // Without temperature and tint the same field carries gains. 0x01000100 is far
                    // above any colour temperature, so clamping it as one would destroy them.
                    m.tempTint = false;
                    r.settings.WhiteBalanceTemp = 0x01000100;
                  },
                  [](const PresetRecord& r) { EXPECT_EQ(r.settings.WhiteBalanceTemp, 0x01000100u); }},
        LimitCase{"WithoutCapabilities",
                  [](PresetModel&, PresetRecord& r) {
                    // The base model sets none of these three capabilities, so whatever the record
                    // asks for has to come out as 0.
                    r.lowPower = 1;
                    r.cds = 5;
                    r.tailLightOff = 1;
                  },
                  [](const PresetRecord& r) {
                    EXPECT_EQ(r.lowPower, 0);
                    EXPECT_EQ(r.cds, 0);
                    EXPECT_EQ(r.tailLightOff, 0);
                  }}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

struct BinningCase {
  // Bit 0x80 is a flag that clamping keeps, and the bits below it are the factor. 0x8F is the flag
  // with 15, which becomes the flag with 8, 0x88.
  uint8_t stored;
  uint8_t applied;
};

class PresetBinning : public ::testing::TestWithParam<BinningCase> {};

// The whole byte is compared, so losing the flag fails just as a wrong factor does.
TEST_P(PresetBinning, FactorStaysBetweenOneAndEight) {
  const PresetModel m = Cooled();
  PresetRecord rec = Valid(m);
  rec.binning = GetParam().stored;
  LimitPreset(m, &rec);
  EXPECT_EQ(rec.binning, GetParam().applied);
}

// Both ends are tried with and without the flag: a factor of 0 rises to 1 (0x80 to 0x81, 0x00 to
// 0x01) and 12 drops to 8. 0x83 and 0x04 are in range and stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, PresetBinning,
                         ::testing::Values(BinningCase{0x8F, 0x88}, BinningCase{0x80, 0x81}, BinningCase{0x83, 0x83},
                                           BinningCase{0x00, 0x01}, BinningCase{0x0C, 0x08}, BinningCase{0x04, 0x04}));

}  // namespace
}  // namespace vantrel
