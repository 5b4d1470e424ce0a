// The simulator's chart (VANTREL_SIM's ":live") as a host sees it through
// the library, on boards of several kinds: its brightness follows the
// exposure and the gain the library programmed, decoded from what it wrote
// (twice the exposure or twice the gain twice as bright, until the sensor's
// full scale), its grey patches come out grey under the model's default
// white balance whatever the order of its colour mosaic, and the library's
// automatic exposure settles on it. The simulator's clock held: only the
// library's own pauses and the frames' own times move it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "models_stream/sim_models.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace live_light_test {

struct LightCase {
  const char* name;
  uint16_t product;
  bool gain = false;  // the board's gain is decoded too
};

// clang-format off
constexpr LightCase kBoards[] = {
    {"ATR3CCD06050KMA", 0x103A, true},        // the Sony CCD board of 32-bit registers
    {"ATR3SWIR01310KMD", 0x1332, true},       // the short-wave-infrared board counting exposure lines
    {"ATR3SWIR01310KMD_USB2", 0x1333, true},  // ... and timing the exposure itself
    {"ATR3CMOS16780KMA", 0x14FE, false},      // a board timing its sensor in microseconds
};
// clang-format on

// Colour models of each mosaic order and of boards of different kinds.
constexpr LightCase kColours[] = {
    {"ATR3CCD01430KPA_RGGB", 0x11D4},  {"ATR3CCD06050KPA_GRBG", 0x1039}, {"ITCMOS01760KPB_GBRG", 0x1402},
    {"ATR3CMOS16270KPA_BGGR", 0x106B}, {"E3CMOS02300KPA_GRBG", 0x400C},
};

struct Images {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, errors = 0, error = 0;

  static void On(uint32_t e, void* ctx) {
    Images& self = *static_cast<Images*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e >= 0x80) ++self.errors;
      if (e >= 0x80) self.error = e;
    }
    self.changed.notify_all();
  }
  uint32_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return images;
  }
  uint32_t Errors() {
    std::lock_guard<std::mutex> lock(mutex);
    return errors;
  }
  // The images are there, or come within a moment.
  bool WaitBriefly(uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(2), [&] { return images >= atLeast || errors; });
  }
};

// The mean red, green and blue of a rectangle of a 24-bit picture.
struct Mean {
  double rgb[3];
  double Grey() const { return (rgb[0] + rgb[1] + rgb[2]) / 3; }
};

class LiveChart : public SimModels<LightCase, true> {
 protected:
  using Base = SimModels<LightCase, true>;

  void TearDown() override {
    if (h_) {
      L<HRESULT(HNerilux)>("Nerilux_Stop")(h_);
      L<void(HNerilux)>("Nerilux_Close")(h_);
    }
    h_ = nullptr;
    clock_.reset();
    Base::TearDown();
  }

  // A camera of the model's ":live" profile at its smallest resolution,
  // frames paced on the held clock, pulled as 24-bit RGB with automatic
  // exposure off.
  void StartLive(uint16_t product) {
    VsimConfig c{};
    S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
    clock_ = std::make_unique<HeldClock>();
    h_ = OpenWith(product, c);
    ASSERT_NE(h_, nullptr);
    const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h_);
    ASSERT_GT(resolutions, 0);
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h_, uint32_t(resolutions - 1)));
    ASSERT_LE(0, AutoExposure(0));
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                      &images_));
    // The start may bring back a stored automatic exposure.
    ASSERT_LE(0, AutoExposure(0));
  }
  HRESULT AutoExposure(int32_t on) { return L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h_, on); }
  HRESULT PutTime(uint32_t us) { return L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime")(h_, us); }
  HRESULT PutGain(uint16_t percent) { return L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain")(h_, percent); }
  uint32_t Time() {
    uint32_t us = 0;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime")(h_, &us));
    return us;
  }
  uint16_t Gain() {
    uint16_t percent = 0;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain")(h_, &percent));
    return percent;
  }

  // The library keeps a few frames in order, the oldest pulled first, and
  // reads no more while they wait: each pulled until none is left, the last
  // kept. The number pulled.
  uint32_t Drain() {
    auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    uint32_t pulled = 0, w = 0, h = 0;
    while (pull(h_, nullptr, 24, &w, &h) == S_OK && w >= 48 && h >= 12) {
      const size_t row = (size_t{w} * 3 + 3) & ~size_t{3};
      std::vector<uint8_t> next(row * h + 64);
      if (pull(h_, next.data(), 24, &w, &h) != S_OK) break;
      pixels_.swap(next);
      w_ = w;
      h24_ = h;
      row_ = row;
      ++pulled;
    }
    return pulled;
  }
  // The newest picture once two more frames have come (the first of them
  // may have left before the last setting). Each frame is pulled as it
  // comes: the library holds only a few and reads no more while they wait,
  // so frames left waiting would stall the stream. The held clock advances
  // by what the sensor still waits; while it waits for nothing the frame is
  // on its way through the library, and the clock stands, so that the
  // read's time-out never runs out from under a frame a loaded machine is
  // slow to hand over.
  void PullFresh() {
    const uint32_t target = images_.Count() + 2;
    auto wait = S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
    auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
    // A deadline for a stalled stream, not a measure of speed.
    const auto stalled = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const uint32_t seen = images_.Count();
      ASSERT_EQ(images_.Errors(), 0u) << "event " << images_.error;
      // Oldest first until none is left: with the count read before, the
      // last one pulled is no older than the target's frame.
      if (Drain() > 0 && seen >= target) break;
      ASSERT_LT(std::chrono::steady_clock::now(), stalled) << "images " << seen << " of " << target;
      if (!images_.WaitBriefly(std::max(target, seen + 1))) {
        const uint64_t us = wait(id_);
        if (us) advance(static_cast<uint32_t>((us + 999) / 1000));
      }
    }
    ASSERT_GE(w_, 48u);
    ASSERT_GE(h24_, 12u);
  }
  Mean MeanOf(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) const {
    double sum[3] = {};
    for (uint32_t y = top; y < bottom; ++y)
      for (uint32_t x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += pixels_[y * row_ + x * 3 + k];
    const double n = double(right - left) * (bottom - top);
    return {{sum[2] / n, sum[1] / n, sum[0] / n}};
  }
  // The inner half of grey patch `i` (0 white ... 5 black) of the middle
  // band, counted from the left (mirrored pictures keep the middle band).
  Mean Patch(uint32_t i) const {
    const uint32_t cell = w_ / 6, left = i * cell + cell / 4, right = (i + 1) * cell - cell / 4;
    return MeanOf(left, h24_ / 3 + h24_ / 12, right, 2 * h24_ / 3 - h24_ / 12);
  }
  // The picture with exposure `us` and gain `percent` (0: as it is): the
  // mean of its grey patch 2 (half of full scale as drawn).
  double LitPatch(uint32_t us, uint16_t percent) {
    EXPECT_LE(0, PutTime(us));
    if (percent) {
      EXPECT_LE(0, PutGain(percent));
    }
    PullFresh();
    return Patch(2).Grey();
  }

  std::unique_ptr<HeldClock> clock_;
  HNerilux h_ = nullptr;
  Images images_;
  uint32_t w_ = 0, h24_ = 0;
  size_t row_ = 0;
  std::vector<uint8_t> pixels_;
};

class LitBoards : public LiveChart {};
class ChartColours : public LiveChart {};

// Twice the exposure and twice the gain each light the chart twice as
// brightly, from a quarter of the model's default exposure; more light
// clips at full scale. The library's own encodings round the times and
// gains a little.
TEST_P(LitBoards, BrightnessFollowsExposureAndGain) {
  const LightCase& m = GetParam();
  StartLive(m.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK,
            L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange")(h_, &mn, &mx, &def));
  uint16_t gmin = 0, gmax = 0, gdef = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*, uint16_t*, uint16_t*)>("Nerilux_get_ExpoAGainRange")(h_, &gmin, &gmax,
                                                                                                      &gdef));
  const uint32_t quarter = std::max(mn, def / 4);
  // A board whose gain is not decoded is left at its own.
  const uint16_t unity = m.gain ? gdef : 0;
  const double base = LitPatch(quarter, unity);
  ASSERT_GT(base, 15.0) << "the patch is lit at " << quarter << " us";
  ASSERT_LT(base, 100.0) << "the patch has room to brighten at " << quarter << " us";
  EXPECT_NEAR(LitPatch(2 * quarter, unity) / base, 2.0, 0.12) << "twice the exposure";
  if (m.gain && gmax >= 2 * gdef) {
    EXPECT_NEAR(LitPatch(quarter, 2 * gdef) / base, 2.0, 0.12) << "twice the gain";
  }
  // Twice the default exposure clips the white patch (at either end of the
  // band, the picture being mirrored or not).
  EXPECT_LE(0, PutTime(std::min(mx, 8 * quarter)));
  PullFresh();
  EXPECT_GT(std::max(Patch(0).Grey(), Patch(5).Grey()), 250.0) << "full scale";
  EXPECT_NEAR(LitPatch(quarter, unity), base, 1.0) << "back where it was";
}

INSTANTIATE_TEST_SUITE_P(Boards, LitBoards, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

// Automatic exposure on the chart finds a time inside the model's range at
// which the metered picture stands at its target, and holds it.
TEST_P(LitBoards, AutoExposureSettlesOnTheChart) {
  const LightCase& m = GetParam();
  StartLive(m.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK,
            L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange")(h_, &mn, &mx, &def));
  uint16_t target = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_AutoExpoTarget")(h_, &target));
  // From a dark start, well away from the answer.
  ASSERT_LE(0, PutTime(std::max(mn, def / 8)));
  ASSERT_LE(0, AutoExposure(1));
  std::vector<uint32_t> times;
  for (int i = 0; i < 40; ++i) {
    PullFresh();
    times.push_back(Time());
  }
  const uint32_t last = times.back();
  EXPECT_GT(last, mn) << "not at the shortest time";
  EXPECT_LT(last, mx) << "not at the longest time";
  for (size_t i = times.size() - 6; i < times.size(); ++i)
    EXPECT_EQ(times[i], last) << "frame " << i << " of a settled exposure";
  NxRect rc{};
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxRect*)>("Nerilux_get_AEAuxRect")(h_, &rc));
  ASSERT_LT(rc.left, rc.right);
  ASSERT_LT(rc.top, rc.bottom);
  const uint32_t right = std::min(uint32_t(rc.right), w_), bottom = std::min(uint32_t(rc.bottom), h24_);
  const Mean metered = MeanOf(uint32_t(std::max(rc.left, 0)), uint32_t(std::max(rc.top, 0)), right, bottom);
  EXPECT_NEAR(metered.Grey(), target, 0.15 * target) << "at " << last << " us, gain " << Gain();
  EXPECT_LE(0, AutoExposure(0));
}

// Every grey patch comes out grey under the model's default white balance.
TEST_P(ChartColours, GreyPatchesAreGrey) {
  StartLive(GetParam().product);
  PullFresh();
  for (uint32_t i = 0; i < 5; ++i) {
    const Mean p = Patch(i);
    EXPECT_GT(p.rgb[1], 5.0) << "patch " << i << " is lit";
    EXPECT_NEAR(p.rgb[0], p.rgb[1], 3.0) << "patch " << i << ": red against green";
    EXPECT_NEAR(p.rgb[2], p.rgb[1], 3.0) << "patch " << i << ": blue against green";
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ChartColours, ::testing::ValuesIn(kColours),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

}  // namespace live_light_test
}  // namespace vantrel::test
