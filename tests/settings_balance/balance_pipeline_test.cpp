// The balance arithmetic of the pipeline: finishing a measurement, storing a
// new white balance in both modes, the continuous cadence, and measurements
// over raw frames with the one-push requests.
#include <gtest/gtest.h>

#include <vector>

#include "pipeline/core/temp_tint.h"
#include "pipeline/isp/balance.h"
#include "pipeline/pipeline_fixture.h"

namespace vantrel::pl::test {
namespace balance_pipeline_test {

// Runs the pipeline's balance arithmetic directly on made-up sums and small raw frames, with no
// library or streaming involved. BalanceFixture supplies the settings store and the two callbacks
// that record what the pipeline reports. The early tests hand finished sums or gains to the
// storing functions, the cadence test passes in its own clock values, and the last ones make a
// request and then run a frame through the balance steps. A request stays pending until a frame
// serves it, so the order of request and frame matters.
constexpr int kW = 100, kH = 80;
constexpr uint8_t kRggb = 1;

// Both callbacks capture this, so the fixture has to outlive its pipeline; the tests declare f
// before p for that reason. RGB gain mode is the default here, and a test that wants temperature
// and tint switches the store before calling New.
struct BalanceFixture : Fixture {
  std::vector<int> reported;
  std::vector<uint16_t> black;
  // Counts the calls, because a repeated report with the same levels would not show in the vector.
  int blackCalls = 0;
  BalanceFixture() {
    store.tempTint = false;
    params.width = kW;
    params.height = kH;
    params.bayerPattern = kRggb;
    params.WbGainProc = [this](const int g[3]) { reported.assign(g, g + 3); };
    params.BlackLevelProc = [this](const uint16_t l[3]) {
      black.assign(l, l + 3);
      ++blackCalls;
    };
  }
};

// A raw RGGB frame whose sites hold r, g and b (by buffer row and column).
std::vector<uint8_t> RawFrame(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> f(size_t(kW) * kH);
  // Even rows run r g r g and odd rows g b g b, so half of the samples are green and a quarter
  // each red and blue.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) f[size_t(y) * kW + x] = (y & 1) ? ((x & 1) ? b : g) : ((x & 1) ? g : r);
  return f;
}

struct WhiteCase {
  const char* name;
  // Totals per channel first, then sample counts; the measurement works on total divided by count.
  BalanceSums sums;
  int gains[3];  // stored in RGB mode, the largest 128
};

TEST(BalanceFinish, WhiteMeasurementsStoreScaledGains) {
  // Gains run inversely to the averages and the largest becomes 128: for 100, 160, 200 that is
  // 128, 128 * 100 / 160 = 80 and 128 * 100 / 200 = 64. An average that is missing or nearly zero,
  // or a ratio too large for int32 such as 1e6 / 1e-6 = 1e12, gives three equal gains instead.
  const WhiteCase cases[] = {
      {"grey card", {{100, 160, 200}, {1, 1, 1}}, {128, 80, 64}},
      {"red average zero", {{0, 100, 100}, {4, 4, 4}}, {128, 128, 128}},
      {"blue average below 2^-23", {{1e-8, 100, 1e-9}, {1, 1, 1}}, {128, 128, 128}},
      {"no green samples", {{100, 0, 100}, {1, 0, 1}}, {128, 128, 128}},
      {"no samples at all", {{0, 0, 0}, {0, 0, 0}}, {128, 128, 128}},
      {"red gain beyond int32", {{1e-6, 1e6, 1}, {1, 1, 1}}, {128, 128, 128}},
  };
  for (const WhiteCase& c : cases) {
    BalanceFixture f;
    auto p = f.New<uint8_t>();
    FinishWhiteBalance(p.get(), c.sums);
    EXPECT_EQ(std::vector<int>(p->wbGains, p->wbGains + 3), std::vector<int>(c.gains, c.gains + 3)) << c.name;
    EXPECT_EQ(f.store.values["WBGainR"], c.gains[0] - 128) << c.name;
    EXPECT_EQ(f.store.values["WBGainB"], c.gains[2] - 128) << c.name;
  }
}

TEST(BalanceFinish, RgbModeScalesToTheLargestGainAndPersistsOffsets) {
  BalanceFixture f;
  auto p = f.New<uint16_t>();
  // The largest gain, 512, is brought to 128, so all are divided by four: 128, 64, 96. The store
  // keeps them as offsets from 128.
  const int gains[3] = {512, 256, 384};
  StoreWhiteBalance(p.get(), gains);
  EXPECT_EQ(std::vector<int>(p->wbGains, p->wbGains + 3), (std::vector<int>{128, 64, 96}));
  EXPECT_EQ(f.store.values["WBGainR"], 0);
  EXPECT_EQ(f.store.values["WBGainG"], -64);
  EXPECT_EQ(f.store.values["WBGainB"], -32);
  EXPECT_TRUE(p->wbActive);
}

TEST(BalanceFinish, TempTintModeKeepsThePairItStores) {
  BalanceFixture f;
  f.store.tempTint = true;
  auto p = f.New<uint8_t>();
  const int neutral[3] = {256, 256, 256};
  StoreWhiteBalance(p.get(), neutral);
  // The pair is worked back from the gains, so it only comes close to daylight; the stored copy
  // below must match it exactly.
  EXPECT_NEAR(int(p->settings.WhiteBalanceTemp), 6503, 5);
  EXPECT_NEAR(int(p->settings.WhiteBalanceTint), 1000, 5);
  EXPECT_EQ(f.store.values["WhiteBalanceTemp"], int(p->settings.WhiteBalanceTemp));
  EXPECT_EQ(f.store.values["WhiteBalanceTint"], int(p->settings.WhiteBalanceTint));
  // A cast far outside the range is clamped and its gains rebuilt.
  const int extreme[3] = {1, 256, 100000};
  StoreWhiteBalance(p.get(), extreme);
  const int temp = int(p->settings.WhiteBalanceTemp), tint = int(p->settings.WhiteBalanceTint);
  EXPECT_GE(temp, 2000);
  EXPECT_LE(temp, 15000);
  EXPECT_GE(tint, 200);
  EXPECT_LE(tint, 2500);
  // The gains are computed again from the clamped pair, so gains and settings still describe the
  // same light.
  int expected[3];
  TempTint2Gain(temp, tint, expected);
  EXPECT_EQ(std::vector<int>(p->wbGains, p->wbGains + 3), std::vector<int>(expected, expected + 3));
}

TEST(BalanceFinish, BlackChannelsWithoutSamplesKeepTheirLevel) {
  BalanceFixture f;
  auto p = f.New<uint16_t>();
  p->settings.blackOffsets[1] = 7;
  // Red is 1000 / 100 = 10 and blue 3001 / 100 rounds to 30. Green has a total but a count of 0,
  // so nothing is divided and its 7 stays.
  FinishBlackBalance(p.get(), BalanceSums{{1000, 5, 3001}, {100, 0, 100}});
  EXPECT_EQ(p->settings.blackOffsets[0], 10);
  EXPECT_EQ(p->settings.blackOffsets[1], 7);
  EXPECT_EQ(p->settings.blackOffsets[2], 30);
}

TEST(BalanceCadence, ContinuousAndOnceRequests) {
  BalanceFixture f;
  auto p = f.New<uint8_t>();
  // A negative value counts frames: -3 makes every third call due, here the third and the sixth.
  p->settings.AwbContinuous = uint32_t(-3);
  std::vector<bool> due;
  for (int i = 0; i < 6; ++i) due.push_back(IsAwbDue(p.get(), 0));
  EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, false, true}));

  // A positive value is a time interval, and the elapsed time must exceed it: after the
  // measurement at 1000, 1500 is exactly 500 later and not due, while 1501 is.
  p->settings.AwbContinuous = 500;
  p->awbMark = 0;
  EXPECT_TRUE(IsAwbDue(p.get(), 1000));
  EXPECT_FALSE(IsAwbDue(p.get(), 1500));
  EXPECT_TRUE(IsAwbDue(p.get(), 1501));
  // A once request runs now and, the mark being reset, again on the next frame.
  ASSERT_EQ(PL_AwbInit(p.get()), S_OK);
  EXPECT_TRUE(IsAwbDue(p.get(), 1600));
  EXPECT_TRUE(IsAwbDue(p.get(), 1601));
  EXPECT_FALSE(IsAwbDue(p.get(), 1700));

  p->settings.AwbContinuous = 0;
  EXPECT_FALSE(IsAwbDue(p.get(), 5000));
  // The model's flags are read when the request is made, so changing them after the pipeline was
  // built still takes effect.
  f.model.flags = modelflag::kMono;
  EXPECT_EQ(PL_AwbOnce(p.get()), E_NOTIMPL);
  EXPECT_EQ(PL_AwbInit(p.get()), E_NOTIMPL);
  EXPECT_FALSE(IsAwbDue(p.get(), 6000)) << "a refused request leaves nothing pending";
}

TEST(BalanceRaw, OnePushWhiteBalanceNeutralisesTheCard) {
  BalanceFixture f;
  auto p = f.New<uint8_t>();
  std::vector<uint8_t> frame = RawFrame(100, 160, 200);
  RawBalanceSteps(p.get(), frame.data(), nullptr, 1, kRggb);
  EXPECT_TRUE(f.reported.empty()) << "nothing requested";
  ASSERT_EQ(PL_AwbInit(p.get()), S_OK);
  RawBalanceSteps(p.get(), frame.data(), nullptr, 1, kRggb);
  EXPECT_EQ(std::vector<int>(p->wbGains, p->wbGains + 3), (std::vector<int>{128, 80, 64}));
  // The host sees offsets from 128: 80 becomes -48 and 64 becomes -64.
  EXPECT_EQ(f.reported, (std::vector<int>{0, -48, -64}));
  // The tables bring the card to one level.
  EXPECT_EQ(p->wbTable[0][100], 200);
  EXPECT_EQ(p->wbTable[1][160], 200);
  EXPECT_EQ(p->wbTable[2][200], 200);
}

TEST(BalanceRaw, WhiteMeasurementSeesTheFrameAfterBlackSubtraction) {
  BalanceFixture f;
  auto p = f.New<uint8_t>();
  const int16_t offsets[3] = {10, 10, 10};
  std::copy(offsets, offsets + 3, p->settings.blackOffsets);
  // Less the offset of 10 this is the card of 100, 160, 200. Measured before the subtraction,
  // green would come out near 83 and blue near 67, so the expected gains prove the order of the
  // steps.
  std::vector<uint8_t> frame = RawFrame(110, 170, 210);
  ASSERT_EQ(PL_AwbInit(p.get()), S_OK);
  RawBalanceSteps(p.get(), frame.data(), nullptr, 1, kRggb);
  EXPECT_EQ(std::vector<int>(p->wbGains, p->wbGains + 3), (std::vector<int>{128, 80, 64}));
}

TEST(BalanceRaw, OnePushBlackBalanceReportsEveryOutcome) {
  struct Case {
    const char* name;
    std::vector<int32_t> roi;  // empty: none
    Rect abb;
    std::vector<uint16_t> levels;
  };
  // The second rectangle overlaps the region but reaches past it, and that already prevents the
  // measurement. The third starts one column beyond the frame. Both still report, with the old
  // levels, so a waiting host gets its answer.
  const Case cases[] = {
      {"whole centre", {}, {40, 32, 60, 48}, {12, 14, 16}},
      {"outside the region", {0, 0, 50, 40}, {40, 32, 60, 48}, {1, 2, 3}},
      {"clipped to nothing", {}, {kW, 0, kW + 10, 10}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    BalanceFixture f;
    auto p = f.New<uint8_t>();
    // These offsets also show that black is measured before it is subtracted: the first case
    // expects 12, 14, 16, not 11, 12, 13.
    const int16_t before[3] = {1, 2, 3};
    std::copy(before, before + 3, p->settings.blackOffsets);
    p->abbRect = c.abb;
    std::vector<uint8_t> frame = RawFrame(12, 14, 16);
    ASSERT_EQ(PL_AbbOnce(p.get()), S_OK);
    RawBalanceSteps(p.get(), frame.data(), c.roi.empty() ? nullptr : c.roi.data(), 1, kRggb);
    EXPECT_EQ(f.blackCalls, 1) << c.name;
    EXPECT_EQ(f.black, c.levels) << c.name;
    RawBalanceSteps(p.get(), frame.data(), nullptr, 1, kRggb);
    EXPECT_EQ(f.blackCalls, 1) << c.name << ": the request is consumed";
  }
}

TEST(BalanceMono, OnePushBlackBalanceFillsAllThree) {
  BalanceFixture f;
  f.model.flags = modelflag::kMono;
  auto p = f.New<uint16_t>();
  // The centre fifth of the frame is 20 by 16 pixels, which gives the 320 samples; the one bright
  // pixel adds 640 / 320 = 2 to their mean.
  std::vector<uint16_t> frame(size_t(kW) * kH, 300);
  frame[size_t(kH / 2) * kW + kW / 2] = 300 + 640;  // lifts the 320-sample mean by 2
  ASSERT_EQ(PL_AbbOnce(p.get()), S_OK);
  MonoBalanceSteps(p.get(), frame.data(), nullptr, 1);
  EXPECT_EQ(f.black, (std::vector<uint16_t>{302, 302, 302}));
}

}  // namespace balance_pipeline_test
}  // namespace vantrel::pl::test
