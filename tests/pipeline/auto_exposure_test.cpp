// Metering and automatic exposure: the meters on known frames, single steps
// of the exposure state machine, and a simulated camera whose brightness
// follows exposure time and gain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/frame_info.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/isp/ae_meters.h"
#include "pipeline/isp/ae_step.h"
#include "pipeline/isp/auto_exposure.h"
#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;

TEST(AeMeters, MeanPeakAndEmptyRectangles) {
  // 4 x 4 frame stored bottom-up: picture row y is buffer row 3 - y.
  std::vector<uint8_t> f8(16, 10);
  for (int x = 0; x < 4; ++x) f8[size_t(3 * 4 + x)] = 250;  // picture row 0
  EXPECT_EQ(AvgIntensityByte(4, 4, {0, 0, 4, 1}, f8.data()), 250);
  EXPECT_EQ(AvgIntensityByte(4, 4, {0, 1, 4, 4}, f8.data()), 10);
  EXPECT_EQ(AvgIntensityByte(4, 4, {-5, -5, 50, 50}, f8.data()), (4 * 250 + 12 * 10) / 16);  // clipped
  EXPECT_EQ(AvgIntensityByte(4, 4, {4, 0, 8, 4}, f8.data()), -1);
  uint32_t hist8[256];
  EXPECT_EQ(PeakAverageIntensityByte(25, 4, 4, {0, 0, 4, 4}, f8.data(), hist8), 250);  // the brightest 4
  EXPECT_EQ(PeakAverageIntensityByte(50, 4, 4, {0, 0, 4, 4}, f8.data(), hist8), (4 * 250 + 4 * 10) / 8);
  EXPECT_EQ(PeakAverageIntensityByte(1, 4, 4, {0, 0, 4, 4}, f8.data(), hist8), 250);  // K is at least 1

  // 12-bit samples: 10 per cent brightest of 100 samples, then / 16.
  std::vector<uint16_t> f16(100, 100);
  for (int i = 0; i < 10; ++i) f16[size_t(i * 7)] = 4000;
  std::vector<uint32_t> hist16(65536);
  EXPECT_EQ(PeakAverageIntensityUshort(10, 10, 10, {0, 0, 10, 10}, f16.data(), hist16.data(), 12), 4000 / 16);
  EXPECT_EQ(AvgIntensityUshort(10, 10, {0, 0, 10, 10}, f16.data(), 12), (10 * 4000 + 90 * 100) / 100 / 16);
  std::vector<uint16_t> hot(100, 0xFFFF);  // samples above the depth never index past the histogram
  EXPECT_EQ(PeakAverageIntensityUshort(10, 10, 10, {0, 0, 10, 10}, hot.data(), hist16.data(), 12), 255);
}

TEST(AeMeters, YuvGmcyAndIspSums) {
  int32_t luma[256];
  for (int k = 0; k < 256; ++k) luma[k] = int32_t((k - 16) * 1.164);
  const auto yuv = [](uint8_t y) {
    std::vector<uint8_t> f(4 * 2 * 2);
    for (size_t i = 0; i < f.size(); ++i) f[i] = i % 2 ? y : 128;  // luma in the odd bytes
    return f;
  };
  const Rect all{0, 0, 4, 2};
  EXPECT_EQ(AvgIntensityYuv(4, 2, all, yuv(16).data(), luma, kUyvy), 0);
  EXPECT_EQ(AvgIntensityYuv(4, 2, all, yuv(5).data(), luma, kUyvy), 0);  // below 16: 0, not wrapped
  EXPECT_EQ(AvgIntensityYuv(4, 2, all, yuv(235).data(), luma, kUyvy), int32_t((235 - 16) * 1.164));
  EXPECT_EQ(AvgIntensityYuv(4, 2, all, yuv(235).data(), luma, kYuv444), 0);
  std::vector<uint8_t> vuyy(4 * 2 * 2, 16);
  for (size_t i = 0; i < vuyy.size(); i += 4) vuyy[i + 2] = vuyy[i + 3] = 116;  // VUYY: luma in bytes 2, 3
  EXPECT_EQ(AvgIntensityYuv(4, 2, all, vuyy.data(), luma, kVuyy), int32_t((116 - 16) * 1.164));

  std::vector<uint8_t> gmcy(16, 100);
  EXPECT_EQ(AvgIntensityGmcy(4, 4, {0, 0, 4, 4}, gmcy.data()), 150);

  // 4 x 2 RAW8 frame, sums behind it; 12-bit ISP: / 16.
  std::vector<uint8_t> isp(8 + 24);
  const int64_t sums[3] = {8 * 1600, 8 * 1600, 8 * 1600};
  std::memcpy(isp.data() + 8, sums, sizeof sums);
  EXPECT_EQ(GetAverageIntensityIsp(4, 2, all, 12, isp.data(), kRaw8, false), 100);
  EXPECT_EQ(GetAverageIntensityIsp(4, 2, {4, 0, 4, 2}, 12, isp.data(), kRaw8, false), -1);
}

// A pipeline with automatic exposure on and no light flicker, over a camera
// that takes every requested time as it is.
struct AeRig {
  Fixture fx;
  test::Owned<uint8_t> p;
  std::vector<unsigned> events;
  std::vector<uint16_t> gainCalls;

  explicit AeRig(uint8_t policy, uint32_t minTime = 100) {
    fx.params.width = 16, fx.params.height = 16;
    fx.params.ExpoTimeProc = [](unsigned t) { return t; };
    fx.params.ExpoGainProc = [this](uint16_t g) { gainCalls.push_back(g); };
    fx.params.EventProc = [this](unsigned code) { events.push_back(code); };
    p = fx.New<uint8_t>();
    PL_SetAutoExpoRange(p.get(), 1000000, minTime, 500, 100);
    PipelineSettings& s = p->settings;
    s.AutoExposureEnable = 1, s.AePolicy = policy, s.HZ50 = 2, s.AutoExposureTarget = 120, s.AePercent = 0;
    s.AeThreshold = s.AeThldTrigger = p->aeThreshold = 5;
    s.ExpoTimeDamp = s.ExpoGainDamp = 0;
    p->aeRect = {0, 0, 16, 16};
    Set(10000, 200);
  }
  void Set(uint32_t time, uint16_t gain) {
    p->settings.ExposureTime = p->lastTime = time;
    p->settings.ExposureAGain = p->lastGain = gain;
  }
  // One frame of uniform brightness `level`, taken with `time` and `gain`.
  void Frame(uint8_t level, uint32_t time, uint16_t gain) {
    std::vector<uint8_t> frame(256, level);
    FrameInfo info{};
    info.expoTime = time, info.expoGain = gain;
    PL_AutoExposure(p.get(), frame.data(), nullptr, info, 0);
  }
  void Frame(uint8_t level) { Frame(level, p->lastTime, p->lastGain); }
};

// Brightness of a scene whose level is `scene` at 10 ms and gain 200.
uint8_t Seen(double scene, uint32_t time, uint16_t gain) {
  const double v = scene * (time / 10000.0) * (gain / 200.0);
  return uint8_t(v > 255 ? 255 : v);
}

TEST(AutoExposure, FollowsTheSceneToTheTargetInEveryPolicy) {
  struct Case {
    uint8_t policy;
    double scene;
  } cases[] = {{0, 60}, {0, 200}, {0, 250}, {1, 60},  {1, 200}, {1, 250},
               {2, 60}, {2, 200}, {3, 60},  {3, 200}, {3, 250}};
  for (const Case& c : cases) {
    AeRig rig(c.policy, 2000);
    const uint64_t start = 10000ull * 200;
    int frames = 0;
    for (; frames < 40 && rig.events.empty(); ++frames) rig.Frame(Seen(c.scene, rig.p->lastTime, rig.p->lastGain));
    const PipelineSettings& s = rig.p->settings;
    const int seen = Seen(c.scene, s.ExposureTime, s.ExposureAGain);
    SCOPED_TRACE(testing::Message() << "policy " << int(c.policy) << " scene " << c.scene << " frames " << frames);
    ASSERT_FALSE(rig.events.empty());
    EXPECT_EQ(rig.events[0], 13u);
    EXPECT_LT(std::abs(seen - 120), 5);
    EXPECT_GE(s.ExposureTime, 2000u);
    EXPECT_LE(s.ExposureTime, 1000000u);
    EXPECT_GE(s.ExposureAGain, 100);
    EXPECT_LE(s.ExposureAGain, 500);
    const uint64_t now = uint64_t(s.ExposureTime) * s.ExposureAGain;
    if (c.scene > 120) {
      EXPECT_LT(now, start);
    } else {
      EXPECT_GT(now, start);
    }
    if (c.policy == 0) {
      EXPECT_EQ(s.ExposureAGain, 200);  // time only
    }
    if (c.policy == 2) {
      EXPECT_EQ(s.ExposureTime, 10000u);  // gain only
    }
    EXPECT_EQ(rig.p->aeStable, 1);
    EXPECT_EQ(rig.gainCalls.back(), s.ExposureAGain);
  }
}

// Under 50 Hz light with a target between two whole periods (the scene
// gives 96 at 20 ms and 144 at 30 ms), the time stays on the period below
// and the gain makes up the rest; the time is not moved off that period
// while the gain is refined, so the exposure settles instead of cycling.
TEST(AutoExposure, UnderTheLightGridTheGainRefinesAtTheHeldTime) {
  AeRig rig(1, 2000);
  rig.p->settings.HZ50 = 1;
  rig.Set(10000, 100);
  int frames = 0;
  for (; frames < 40 && rig.events.empty(); ++frames) rig.Frame(Seen(96, rig.p->lastTime, rig.p->lastGain));
  const PipelineSettings& s = rig.p->settings;
  ASSERT_FALSE(rig.events.empty()) << "time " << s.ExposureTime << " gain " << s.ExposureAGain;
  EXPECT_EQ(rig.events[0], 13u);
  EXPECT_EQ(s.ExposureTime, 20000u);
  EXPECT_LT(std::abs(Seen(96, s.ExposureTime, s.ExposureAGain) - 120), 5);
  EXPECT_GT(s.ExposureAGain, 100);
}

// The light frequency switched on while the time (25 ms) is off its grid:
// the camera runs the grid's 30 ms, and its frames, which carry 30 ms, show
// the setting, so the step goes on: onto the grid, then to the target.
TEST(AutoExposure, FramesAtTheGridsTimeShowATimeOffTheGrid) {
  AeRig rig(1, 2000);
  rig.Set(25000, 100);
  rig.p->settings.HZ50 = 1;
  rig.Frame(Seen(96, 30000, 100), 30000, 100);
  EXPECT_EQ(rig.p->settings.ExposureTime, 30000u);
  for (int frames = 0; frames < 40 && rig.events.empty(); ++frames)
    rig.Frame(Seen(96, rig.p->lastTime, rig.p->lastGain));
  ASSERT_FALSE(rig.events.empty());
  EXPECT_EQ(rig.events[0], 13u);
  EXPECT_EQ(rig.p->settings.ExposureTime, 20000u);
}

TEST(AutoExposure, FirstStepIsProportionalWithinItsLimits) {
  struct Case {
    uint8_t policy, level;
    uint32_t time;
    uint16_t gain;
  } cases[] = {
      {0, 60, 20000, 200},  // twice as bright wanted: twice the time
      {0, 0, 100000, 200},  // brightness 0 counts as 1: ten times at most
      {0, 200, 6000, 200},  // 120 / 200 of the time
      {2, 60, 10000, 400},  // gain only
      {2, 12, 10000, 500},  // ten times, held at the largest gain
  };
  for (const Case& c : cases) {
    AeRig rig(c.policy);
    rig.Frame(c.level);
    SCOPED_TRACE(testing::Message() << "policy " << int(c.policy) << " level " << int(c.level));
    EXPECT_EQ(rig.p->settings.ExposureTime, c.time);
    EXPECT_EQ(rig.p->settings.ExposureAGain, c.gain);
    EXPECT_EQ(rig.p->aeState, 1u);
  }
}

TEST(AutoExposure, OverExposureJumpsToTheMinimumEvenBeforeTheSettingShows) {
  AeRig rig(1);
  rig.Set(50000, 300);
  rig.Frame(255, 1234, 111);  // taken with an older setting
  EXPECT_EQ(rig.p->settings.ExposureTime, 100u);
  EXPECT_EQ(rig.p->settings.ExposureAGain, 100);
  EXPECT_EQ(rig.gainCalls, std::vector<uint16_t>{100});
  // A frame that does not show the last setting only waits.
  rig.Frame(60, 1234, 111);
  EXPECT_EQ(rig.p->settings.ExposureTime, 100u);
  EXPECT_EQ(rig.gainCalls.size(), 1u);
}

// Over-exposed steps capped at O per mille of the largest exposure; the
// budget Gmax x Tmax x O / 1000 needs 64 bits here.
TEST(AutoExposure, OverExposurePolicyCapsTheStep) {
  AeRig time(0);
  PL_SetOverPolicy(time.p.get(), 400);
  time.Set(1000000, 200);
  time.Frame(250);
  EXPECT_EQ(time.p->settings.ExposureTime, 400000u);  // not 0.48 x 1 s
  EXPECT_EQ(time.p->aeState, 0u);

  AeRig gain(3);
  EXPECT_EQ(PL_SetOverPolicy(gain.p.get(), 400), 0);
  EXPECT_EQ(PL_SetOverPolicy(gain.p.get(), 400), 1);
  gain.Set(1000000, 500);
  gain.Frame(250);
  EXPECT_EQ(gain.p->settings.ExposureTime, 400000u);
  EXPECT_EQ(gain.p->settings.ExposureAGain, 500);
  EXPECT_EQ(gain.p->aeState, 0u);
}

TEST(AutoExposure, OnceModeEndsStableOrGivesUp) {
  AeRig dark(0);
  dark.p->settings.AutoExposureEnable = 2;
  dark.Set(1000000, 200);
  dark.Frame(30);
  EXPECT_EQ(dark.events, std::vector<unsigned>{14});
  EXPECT_EQ(dark.p->settings.AutoExposureEnable, 0u);
  dark.Frame(30);  // off now
  EXPECT_EQ(dark.events.size(), 1u);

  AeRig fine(0);
  fine.p->settings.AutoExposureEnable = 2;
  fine.Frame(118);
  EXPECT_EQ(fine.events, std::vector<unsigned>{13});
  EXPECT_EQ(fine.p->settings.AutoExposureEnable, 0u);
  EXPECT_TRUE(fine.gainCalls.empty());
}

TEST(AutoExposure, StableBandWidensAfterAStableStep) {
  AeRig rig(0);
  rig.p->settings.AeThldTrigger = 10;
  rig.Frame(126);  // |6| is outside the band of 5
  EXPECT_EQ(rig.p->settings.ExposureTime, uint32_t(120.0 / 126 * 10000));
  rig.Set(10000, 200);
  rig.Frame(122);
  EXPECT_EQ(rig.events.back(), 13u);
  EXPECT_EQ(rig.p->aeThreshold, 10u);
  rig.Frame(126);  // AeThreshold + 1 is still stable now
  EXPECT_EQ(rig.events.size(), 2u);
  EXPECT_EQ(rig.p->settings.ExposureTime, 10000u);
  rig.Frame(250);  // over-exposure narrows the band again
  EXPECT_EQ(rig.p->aeThreshold, 5u);
}

TEST(AutoExposure, SkippedWhileCalibratingOrOutsideTheRoi) {
  AeRig rig(0);
  rig.p->corrections->dfcCalibrating = true;
  rig.Frame(30);
  EXPECT_EQ(rig.p->settings.ExposureTime, 10000u);
  rig.p->corrections->dfcCalibrating = false;
  std::vector<uint8_t> frame(64, 30);
  FrameInfo info{};
  info.expoTime = 10000, info.expoGain = 200;
  const int32_t roi[4] = {4, 4, 12, 12};  // smaller than the AE rectangle
  PL_AutoExposure(rig.p.get(), frame.data(), roi, info, 0);
  EXPECT_EQ(rig.p->settings.ExposureTime, 10000u);
  rig.p->aeRect = {6, 6, 10, 10};
  PL_AutoExposure(rig.p.get(), frame.data(), roi, info, 0);
  EXPECT_EQ(rig.p->settings.ExposureTime, 40000u);  // the ROI-sized frame is metered
}

TEST(AutoExposure, ConditionChangesAndRestart) {
  AeRig rig(1);
  AeContext c = MakeAeContext(rig.p.get());
  c.state = 1, c.ref.b[0] = 200;  // above the target: brighter by more than 3 is a change
  EXPECT_TRUE(AeConditionChanged(c, 204));
  EXPECT_FALSE(AeConditionChanged(c, 150));
  c.ref.b[0] = 60;
  EXPECT_TRUE(AeConditionChanged(c, 56));
  c.state = 2, c.ref = {{100, 140, 0, 0}, {10000, 14000, 0, 0}, {100, 100, 0, 0}, 140};
  EXPECT_FALSE(AeConditionChanged(c, 120));
  EXPECT_TRUE(AeConditionChanged(c, 150));  // beyond reference 1
  c.ref.t[0] = 20000;                       // references out of order for the policy
  EXPECT_TRUE(AeConditionChanged(c, 120));
  c.state = 0;
  EXPECT_FALSE(AeConditionChanged(c, 10));

  // Gain turned into time at the minimum gain, the state kept.
  rig.Set(10000, 300);
  c.state = 2;
  EXPECT_TRUE(AeRestart(c, 100, 1, 0));
  EXPECT_EQ(rig.p->settings.ExposureTime, 30000u);
  EXPECT_EQ(rig.p->settings.ExposureAGain, 100);
  EXPECT_EQ(c.state, 2u);
  EXPECT_FALSE(AeRestart(c, 100, 1, 0));
  EXPECT_EQ(c.state, 0u);
  c.state = 1;
  EXPECT_TRUE(AeRestart(c, 240, 1, 0));  // over-exposed: the minimum
  EXPECT_EQ(rig.p->settings.ExposureTime, 100u);
  EXPECT_EQ(c.state, 0u);
  rig.fx.model.gainMin = 0;  // no minimum gain: time 0 asked, never sent
  c.minGain = 0;
  rig.Set(10000, 300);
  EXPECT_TRUE(AeRestart(c, 100, 1, 0));
  EXPECT_GT(rig.p->settings.ExposureTime, 0u);
}

TEST(AutoExposure, InterpolatesBetweenBracketingReferences) {
  AeRig rig(0);
  AeContext c = MakeAeContext(rig.p.get());
  c.state = 2, c.ref = {{100, 140, 0, 0}, {10000, 14000, 0, 0}, {200, 200, 0, 0}, 140};
  EXPECT_EQ(AeInterpolate(c, 0, 0).time, 12000u);  // 14000 + (120 - 140) x 4000 / 40
  c.ref.b[1] = 240;                                // over-exposed upper point: a quarter of the way
  EXPECT_EQ(AeInterpolate(c, 0, 0).time, 11000u);
  c.ref = {{100, 140, 0, 0}, {0, 0, 0, 0}, {200, 300, 0, 0}, 140};
  EXPECT_EQ(AeInterpolate(c, 2, 0).gain, 250);
}

}  // namespace
}  // namespace vantrel::pl
