// Automatic exposure on a scene lit by the exposure: UCMOS00390KMA (grey ramp
// across the width) whose simulated sensor scales every sample by the lines
// it exposes (the board's frame length less the shutter in sensor registers
// 0x3020-0x3022), so a longer time brightens the picture and automatic
// exposure can find its target.
#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kEventExpo = 1;
// Lines of 16 us (the model's default speed): the ramp keeps its own
// brightness at 64 ms and darkens in proportion below.
constexpr uint32_t kLineUs = 16, kUnityLines = 4000;
constexpr int kThreshold = 5;  // the stable band's half-width

void LitByExposure(VsimConfig& c) {
  c.shutterRegister = 0x3020;
  c.frameLengthRegisters[0] = 0x4000;
  c.frameLengthRegisters[1] = 0x5000;
  c.exposureUnity = kUnityLines;
}

// The mean of the ramp (half of full scale) lit for `time` microseconds.
double LitMean(uint32_t time) { return 127.5 * (time / kLineUs) / kUnityLines; }

class AutoExposure : public MoreHost {
 protected:
  void SetUp() override {
    MoreHost::SetUp();
    putTime_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime");
    getTime_ = lib_.Bind<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime");
    putAe_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable");
    putTarget_ = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_AutoExpoTarget");
    putRange_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint16_t, uint16_t)>("Nerilux_put_AutoExpoRange");
    aeRect_ = lib_.Bind<HRESULT(HNerilux, NxRect*)>("Nerilux_get_AEAuxRect");
    timeRange_ = lib_.Bind<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange");
  }

  // UCMOS00390KMA on the lit scene, streaming with automatic exposure off (the
  // start may bring back a stored mode, hence the second switch).
  HNerilux StartLit(Recorder& rec) {
    HNerilux h = OpenModel(kUcmos00390kma, LitByExposure);
    if (!h) return nullptr;
    EXPECT_EQ(S_OK, putAe_(h, 0));
    StartPulling(h, rec);
    EXPECT_EQ(S_OK, putAe_(h, 0));
    return h;
  }
  // Brightness of a picture as the meter sees it: the integer mean inside
  // the AE rectangle (the ramp is the same on every row).
  int Brightness(HNerilux h, const Picture& p) {
    NxRect rc{};
    EXPECT_EQ(S_OK, aeRect_(h, &rc));
    uint64_t sum = 0;
    const uint32_t left = uint32_t(std::max(rc.left, 0)), right = std::min(uint32_t(rc.right), p.width);
    for (uint32_t x = left; x < right; ++x) sum += p.bgr[size_t(x) * 3];
    return right > left ? int(sum / (right - left)) : -1;
  }
  int CountEvents(Recorder& rec, uint32_t code) {
    std::lock_guard<std::mutex> lock(rec.mutex);
    return int(std::count(rec.events.begin(), rec.events.end(), code));
  }

  HRESULT (*putTime_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*getTime_)(HNerilux, uint32_t*) = nullptr;
  HRESULT (*putAe_)(HNerilux, int32_t) = nullptr;
  HRESULT (*putTarget_)(HNerilux, uint16_t) = nullptr;
  HRESULT (*putRange_)(HNerilux, uint32_t, uint32_t, uint16_t, uint16_t) = nullptr;
  HRESULT (*aeRect_)(HNerilux, NxRect*) = nullptr;
  HRESULT (*timeRange_)(HNerilux, uint32_t*, uint32_t*, uint32_t*) = nullptr;
};

// The simulated sensor follows the programmed shutter: twice the time, twice
// the light.
TEST_F(AutoExposure, TheSceneBrightensWithTheExposure) {
  Recorder rec;
  HNerilux h = StartLit(rec);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int seen[2] = {};
  const uint32_t times[2] = {16000, 32000};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(S_OK, putTime_(h, times[i]));
    Picture p;
    for (int k = 0; k < 10; ++k) p = Pull(h);  // past the frames already in flight
    seen[i] = Brightness(h, p);
    EXPECT_NEAR(LitMean(times[i]), seen[i], 2.0) << times[i];
  }
  EXPECT_NEAR(2 * seen[0], seen[1], 3);
}

// From too dark and from over-exposed, automatic exposure settles inside
// the stable band around its target, announcing each change with event 1.
TEST_F(AutoExposure, ReachesTheTargetAndAnnouncesEachChange) {
  struct Case {
    uint32_t startTime;
    uint16_t target;
  };
  for (const Case& c : {Case{10000, 100}, Case{200000, 60}}) {
    Recorder rec;
    HNerilux h = StartLit(rec);
    ASSERT_NE(nullptr, h);
    CloseAtExit closer{close_, h};
    ASSERT_EQ(S_OK, putRange_(h, 350000, 0, 100, 100));  // the time alone lights the scene
    ASSERT_EQ(S_OK, putTime_(h, c.startTime));
    ASSERT_EQ(S_OK, putTarget_(h, c.target));
    const int before = CountEvents(rec, kEventExpo);
    ASSERT_EQ(S_OK, putAe_(h, 1));

    int settled = 0, brightness = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (settled < 3 && std::chrono::steady_clock::now() < end) {
      brightness = Brightness(h, Pull(h));
      settled = std::abs(brightness - c.target) < kThreshold ? settled + 1 : 0;
    }
    EXPECT_EQ(3, settled) << "start " << c.startTime << ": brightness " << brightness << ", target " << c.target;
    uint32_t t = 0;
    ASSERT_EQ(S_OK, getTime_(h, &t));
    EXPECT_NE(c.startTime, t);
    EXPECT_NEAR(c.target, LitMean(t), kThreshold + 1.0) << "the time found is the one reported";
    EXPECT_GT(CountEvents(rec, kEventExpo), before);
    EXPECT_EQ(S_OK, putAe_(h, 0));
    EXPECT_EQ(S_OK, stop_(h));
  }
}

// Under 50 Hz light the exposure stays on whole 10 ms periods. UCMOS01200KPA
// on its chart, lit by its own exposure and gain (the chart's grey patches
// under the metering rectangle read about 38 at 10 ms, red and blue weaker
// than green), has its target of 120 between the 30 and 40 ms periods:
// automatic exposure keeps the period below and makes up the rest with the
// gain, and the exposure then holds still.
TEST_F(AutoExposure, UnderFiftyHertzLightSettlesOnAPeriodWithTheGain) {
  constexpr uint16_t kUcmos01200kpa = 0x110F;
  constexpr uint16_t kTarget = 120;
  VsimConfig c{};
  BindIn<decltype(vsim_live_config)>(sim_, "vsim_live_config")(kUcmos01200kpa, &c);
  Recorder rec;  // outlives the camera's callbacks
  HNerilux h = OpenConfigured(c);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, 1));  // 640 x 480
  StartPulling(h, rec);
  // Both may already be in force (S_FALSE).
  ASSERT_LE(0, lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_HZ")(h, 1));
  ASSERT_LE(0, putTarget_(h, kTarget));
  ASSERT_EQ(S_OK, putAe_(h, 1));
  auto getGain = lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain");

  // A frame per step; the time and gain of each pulled frame.
  struct Setting {
    uint32_t time;
    uint16_t gain;
    bool operator==(const Setting& o) const { return time == o.time && gain == o.gain; }
  };
  std::vector<Setting> seen;
  for (int i = 0; i < 24; ++i) {
    Pull(h);
    Setting now{};
    ASSERT_EQ(S_OK, getTime_(h, &now.time));
    ASSERT_EQ(S_OK, getGain(h, &now.gain));
    seen.push_back(now);
  }
  const Setting last = seen.back();
  EXPECT_EQ(0u, last.time % 10000) << "on the light's grid";
  EXPECT_GT(last.gain, 100) << "the gain makes up what the period leaves";
  // Settled: the last eight frames kept one exposure.
  for (size_t i = seen.size() - 8; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i] == last) << "frame " << i << ": " << seen[i].time << " us, gain " << seen[i].gain << "; last "
                                 << last.time << " us, gain " << last.gain;
  EXPECT_EQ(S_OK, putAe_(h, 0));
}

// The range is the model's for its resolution, and it is the range that the
// exposure setter accepts.
TEST_F(AutoExposure, ExposureRangeBoundsTheAcceptedTimes) {
  HNerilux h = OpenModel(kUcmos00390kma);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, timeRange_(h, &mn, &mx, &def));
  EXPECT_EQ(105u, mn);
  EXPECT_EQ(5000000u, mx);
  EXPECT_EQ(10000u, def);
  EXPECT_EQ(S_OK, timeRange_(h, nullptr, nullptr, nullptr));
  EXPECT_EQ(E_INVALIDARG, timeRange_(nullptr, &mn, &mx, &def));

  struct TimeCase {
    uint32_t time;
    HRESULT expected;
  };
  for (const TimeCase& c : {TimeCase{mn - 1, E_INVALIDARG}, {mx + 1, E_INVALIDARG}, {mn, S_OK}, {mx, S_OK}})
    EXPECT_EQ(c.expected, putTime_(h, c.time)) << c.time;
}

}  // namespace
}  // namespace vantrel::test
