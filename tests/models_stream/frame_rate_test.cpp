// The frame rate a host reads (Nerilux_get_FrameRate: frames x 1000 / time)
// is the pace the frames come at, slow or fast, read the moment a frame
// arrives or anywhere between two. On the simulator's clock, held: the test
// moves it on to each frame the sensor holds back, so a frame arrives at the
// time it was due, whatever the host's threads take for real.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace frame_rate_test {

struct PaceCase {
  const char* name;
  uint32_t exposureUs;  // the frame follows it
  double fps;           // about the pace that gives
  uint32_t frames;      // how many to follow: several seconds of them
};

// UCMOS00390KMA: a small frame whose time the exposure sets.
constexpr uint16_t kUcmos00390kma = 0x132A;

constexpr PaceCase kPaces[] = {
    {"PointFour", 2500000, 0.4, 6},
    {"Five", 200000, 5, 20},
    {"TwentySeven", 37000, 27, 80},
};

class FrameRate : public SimModels<PaceCase> {
 protected:
  static void Count(const void*, const NxFrameInfoV2*, int32_t, void* ctx) {
    ++*static_cast<std::atomic<uint32_t>*>(ctx);
  }
  // The rate the library reports now, and the frames it has grabbed.
  double Reported(HNerilux h, uint32_t* total = nullptr) {
    uint32_t frames = 0, time = 0, grabbed = 0;
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_FrameRate")(h, &frames, &time,
                                                                                                   &grabbed));
    if (total) *total = grabbed;
    return time ? frames * 1000.0 / time : 0.0;
  }
};

TEST_P(FrameRate, IsThePaceTheFramesComeAt) {
  const PaceCase& c = GetParam();
  auto hold = S<decltype(vsim_clock_hold)>("vsim_clock_hold");
  auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
  auto times = S<decltype(vsim_frame_times)>("vsim_frame_times");
  auto wait = S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
  const HNerilux h = Open(kUcmos00390kma, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
  ASSERT_LE(0, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime")(h, c.exposureUs));
  // Held for the whole case, released however it ends.
  struct Held {
    decltype(hold) fn;
    ~Held() { fn(0); }
  } held{hold};
  hold(1);
  std::atomic<uint32_t> delivered{0};
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, Count, &delivered));
  // A deadline for a stalled stream, not a measure of speed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const auto settled = [&](uint32_t sent) {
    uint32_t grabbed = 0;
    Reported(h, &grabbed);
    return grabbed == sent && delivered.load() == sent;
  };
  struct Reading {
    uint32_t frame;
    bool between;  // read halfway to the next frame, not as one arrived
    double fps;
  };
  std::vector<Reading> readings;
  for (uint32_t sent = 0; sent < c.frames && std::chrono::steady_clock::now() < end;) {
    // The clock moves on only once the library has taken the frame that
    // left, so it arrived at its own time.
    if (!settled(sent = times(id_, nullptr, 0))) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      continue;
    }
    const uint64_t us = wait(id_);
    if (us == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      continue;
    }
    if (sent >= 2) readings.push_back({sent, false, Reported(h)});
    const uint32_t half = static_cast<uint32_t>(us / 2000);
    advance(half);
    if (sent >= 2) readings.push_back({sent, true, Reported(h)});
    advance(static_cast<uint32_t>((us + 999) / 1000) - half);
  }
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  std::vector<uint64_t> due(64);
  const uint32_t sent = times(id_, due.data(), static_cast<uint32_t>(due.size()));
  ASSERT_GE(sent, c.frames) << "the stream stalled";
  const size_t kept = std::min<size_t>(sent, due.size());
  const double arriving = (kept - 1) * 1e6 / static_cast<double>(due[kept - 1] - due[0]);
  EXPECT_NEAR(c.fps, arriving, c.fps * 0.1) << "the exposure sets the pace";
  // Once the frames span a second: a shorter time, in whole milliseconds,
  // cannot tell a pace to 2 %.
  uint32_t checked = 0;
  for (const Reading& r : readings) {
    if (r.frame < c.fps + 1) continue;
    ++checked;
    EXPECT_NEAR(arriving, r.fps, arriving * 0.02)
        << "after frame " << r.frame << (r.between ? ", halfway to the next" : ", as it arrived");
  }
  EXPECT_LE(6u, checked);
}

INSTANTIATE_TEST_SUITE_P(Paces, FrameRate, ::testing::ValuesIn(kPaces),
                         [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

}  // namespace frame_rate_test
}  // namespace vantrel::test
