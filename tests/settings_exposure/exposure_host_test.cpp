// Exposure and gain as a host sets them: a copy of libvantrel.so, a
// simulated UCMOS00390KMA (grey ramp across the width), the exports bound by
// name and the sensor registers read from the simulator's transcript.
#include <algorithm>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kWidth = 720, kHeight = 540;
constexpr uint32_t kEventExpo = 1;
// Sensor registers of the model: analogue gain, and the three bytes of the
// shutter (in lines) that the exposure time becomes.
constexpr uint16_t kGainReg = 0x3014, kShutterLow = 0x3020;

uint8_t Ramp(uint32_t x) { return static_cast<uint8_t>(x * 255 / (kWidth - 1)); }

struct HistogramSeen {
  std::mutex mutex;
  std::condition_variable changed;
  int calls = 0;
  std::vector<float> bins[4];

  static void On(const float* y, const float* r, const float* g, const float* b, void* ctx) {
    auto* self = static_cast<HistogramSeen*>(ctx);
    std::lock_guard<std::mutex> lock(self->mutex);
    const float* all[4] = {y, r, g, b};
    for (int k = 0; k < 4; ++k) self->bins[k].assign(all[k], all[k] + 256);
    ++self->calls;
    self->changed.notify_all();
  }
};

class ExposureHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    transcript_ = BindIn<decltype(vsim_transcript)>(sim_, "vsim_transcript");
    clear_ = BindIn<decltype(vsim_clear_transcript)>(sim_, "vsim_clear_transcript");
    putTime_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime");
    getTime_ = lib_.Bind<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime");
    getReal_ = lib_.Bind<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_RealExpoTime");
    putGain_ = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain");
    getGain_ = lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain");
    gainRange_ = lib_.Bind<HRESULT(HNerilux, uint16_t*, uint16_t*, uint16_t*)>("Nerilux_get_ExpoAGainRange");
    putAe_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable");
    getAe_ = lib_.Bind<HRESULT(HNerilux, int32_t*)>("Nerilux_get_AutoExpoEnable");
    putTarget_ = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_AutoExpoTarget");
    getTarget_ = lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_AutoExpoTarget");
    putRange_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint16_t, uint16_t)>("Nerilux_put_AutoExpoRange");
    getRange_ = lib_.Bind<HRESULT(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*)>("Nerilux_get_AutoExpoRange");
    putMax_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint16_t)>("Nerilux_put_MaxAutoExpoTimeAGain");
    getMax_ = lib_.Bind<HRESULT(HNerilux, uint32_t*, uint16_t*)>("Nerilux_get_MaxAutoExpoTimeAGain");
    putMin_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint16_t)>("Nerilux_put_MinAutoExpoTimeAGain");
    histogram_ = lib_.Bind<HRESULT(HNerilux, NxHistogramCallback, void*)>("Nerilux_GetHistogram");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
  }

  // Opens a camera with automatic exposure off, so that only the test
  // changes exposure and gain.
  HNerilux OpenManual(int* id) {
    HNerilux h = OpenNew(id);
    if (h) {
      EXPECT_EQ(S_OK, putAe_(h, 0));
    }
    return h;
  }
  HNerilux StartManual(Recorder& rec, int* id) {
    HNerilux h = OpenManual(id);
    EXPECT_NE(nullptr, h);
    if (!h) return nullptr;
    EXPECT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
    EXPECT_EQ(S_OK, putAe_(h, 0));
    return h;
  }

  // Sensor writes to `reg` since the last clear, in order.
  std::vector<uint16_t> SensorWrites(int id, uint16_t reg) {
    std::vector<VsimRecord> records(transcript_(id, nullptr, 0) + 64);
    records.resize(std::min<size_t>(records.size(), transcript_(id, records.data(), uint32_t(records.size()))));
    std::vector<uint16_t> out;
    for (const VsimRecord& r : records)
      if (r.kind == VSIM_RECORD_SENSOR && r.index == reg) out.push_back(r.value);
    return out;
  }
  // Sets a time that the getter then reads back; `sent` says whether the
  // shutter register is written for it.
  void ExpectTimeSet(HNerilux h, int id, uint32_t time, bool sent) {
    clear_(id);
    ASSERT_EQ(S_OK, putTime_(h, time));
    EXPECT_EQ(sent, !SensorWrites(id, kShutterLow).empty()) << time;
    uint32_t t = 0;
    ASSERT_EQ(S_OK, getTime_(h, &t));
    EXPECT_EQ(time, t);
  }
  int CountEvents(Recorder& rec, uint32_t code) {
    std::lock_guard<std::mutex> lock(rec.mutex);
    return int(std::count(rec.events.begin(), rec.events.end(), code));
  }

  decltype(vsim_transcript)* transcript_ = nullptr;
  decltype(vsim_clear_transcript)* clear_ = nullptr;
  HRESULT (*putTime_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*getTime_)(HNerilux, uint32_t*) = nullptr;
  HRESULT (*getReal_)(HNerilux, uint32_t*) = nullptr;
  HRESULT (*putGain_)(HNerilux, uint16_t) = nullptr;
  HRESULT (*getGain_)(HNerilux, uint16_t*) = nullptr;
  HRESULT (*gainRange_)(HNerilux, uint16_t*, uint16_t*, uint16_t*) = nullptr;
  HRESULT (*putAe_)(HNerilux, int32_t) = nullptr;
  HRESULT (*getAe_)(HNerilux, int32_t*) = nullptr;
  HRESULT (*putTarget_)(HNerilux, uint16_t) = nullptr;
  HRESULT (*getTarget_)(HNerilux, uint16_t*) = nullptr;
  HRESULT (*putRange_)(HNerilux, uint32_t, uint32_t, uint16_t, uint16_t) = nullptr;
  HRESULT (*getRange_)(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*) = nullptr;
  HRESULT (*putMax_)(HNerilux, uint32_t, uint16_t) = nullptr;
  HRESULT (*getMax_)(HNerilux, uint32_t*, uint16_t*) = nullptr;
  HRESULT (*putMin_)(HNerilux, uint32_t, uint16_t) = nullptr;
  HRESULT (*histogram_)(HNerilux, NxHistogramCallback, void*) = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
};

TEST_F(ExposureHost, ExposureTimeReachesTheSensorOncePerChange) {
  Recorder rec;
  int id = 0;
  HNerilux h = StartManual(rec, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};

  ExpectTimeSet(h, id, 20000, true);
  uint32_t t = 0;
  ASSERT_EQ(S_OK, getReal_(h, &t));
  EXPECT_GT(t, 0u);
  ExpectTimeSet(h, id, 20000, false);  // the device already has it

  // Outside the range nothing changes.
  EXPECT_EQ(E_INVALIDARG, putTime_(h, 0xFFFFFFFFu));
  ASSERT_EQ(S_OK, getTime_(h, &t));
  EXPECT_EQ(20000u, t);
  EXPECT_EQ(E_POINTER, getReal_(h, nullptr));
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(ExposureHost, GainReachesTheSensorWithinItsRange) {
  Recorder rec;
  int id = 0;
  HNerilux h = StartManual(rec, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  uint16_t lo = 0, hi = 0, def = 0;
  ASSERT_EQ(S_OK, gainRange_(h, &lo, &hi, &def));
  ASSERT_LT(lo, hi) << "the model has a gain range";

  clear_(id);
  ASSERT_EQ(S_OK, putGain_(h, hi));
  const std::vector<uint16_t> high = SensorWrites(id, kGainReg);
  ASSERT_FALSE(high.empty());
  clear_(id);
  ASSERT_EQ(S_OK, putGain_(h, lo));
  const std::vector<uint16_t> low = SensorWrites(id, kGainReg);
  ASSERT_FALSE(low.empty());
  EXPECT_NE(high.back(), low.back());
  uint16_t g = 0;
  ASSERT_EQ(S_OK, getGain_(h, &g));
  EXPECT_EQ(lo, g);

  clear_(id);
  EXPECT_EQ(S_OK, putGain_(h, lo));
  EXPECT_TRUE(SensorWrites(id, kGainReg).empty()) << "an unchanged gain is not sent";
  EXPECT_EQ(E_INVALIDARG, putGain_(h, uint16_t(hi + 1)));
  if (lo > 0) {
    EXPECT_EQ(E_INVALIDARG, putGain_(h, uint16_t(lo - 1)));
  }
  ASSERT_EQ(S_OK, getGain_(h, &g));
  EXPECT_EQ(lo, g);
  EXPECT_EQ(E_POINTER, getGain_(h, nullptr));
  EXPECT_EQ(S_OK, stop_(h));
}

// A time set while stopped is kept and sent when streaming starts.
TEST_F(ExposureHost, TimeSetWhileStoppedReachesTheSensorAtStart) {
  Recorder rec;
  int id = 0;
  HNerilux h = OpenManual(&id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ExpectTimeSet(h, id, 30000, false);  // nothing is sent while stopped

  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
  EXPECT_FALSE(SensorWrites(id, kShutterLow).empty()) << "start sends the stored time";
  EXPECT_EQ(S_OK, putAe_(h, 0));
  ExpectTimeSet(h, id, 30000, false);  // the device already has it
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(ExposureHost, AutoExposureLimitsAndTarget) {
  int id = 0;
  HNerilux h = OpenManual(&id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  struct TargetCase {
    uint16_t target;
    HRESULT expected;
  };
  for (const TargetCase& c :
       {TargetCase{15, E_INVALIDARG}, {221, E_INVALIDARG}, {16, S_OK}, {220, S_OK}, {220, S_FALSE}})
    EXPECT_EQ(c.expected, putTarget_(h, c.target)) << c.target;
  uint16_t target = 0;
  ASSERT_EQ(S_OK, getTarget_(h, &target));
  EXPECT_EQ(220, target);

  ASSERT_EQ(S_OK, putRange_(h, 0, 0, 0, 0));
  uint32_t maxT = 0, minT = 1;
  uint16_t maxG = 0, minG = 0;
  ASSERT_EQ(S_OK, getRange_(h, &maxT, &minT, &maxG, &minG));
  EXPECT_EQ(350000u, maxT);
  EXPECT_EQ(0u, minT);
  EXPECT_EQ(500, maxG);
  EXPECT_EQ(100, minG);
  EXPECT_EQ(S_OK, getRange_(h, nullptr, nullptr, nullptr, nullptr));

  struct RangeCase {
    uint32_t maxT, minT;
    uint16_t maxG, minG;
  };
  for (const RangeCase& c : {RangeCase{5000001, 0, 0, 0},
                             {1000, 2000, 0, 0},
                             {0, 0, 99, 0},
                             {0, 0, 5001, 0},
                             {0, 0, 200, 300},
                             {0, 0, 0, 50}})
    EXPECT_EQ(E_INVALIDARG, putRange_(h, c.maxT, c.minT, c.maxG, c.minG)) << c.maxT << " " << c.maxG;
  ASSERT_EQ(S_OK, getRange_(h, &maxT, &minT, &maxG, &minG));
  EXPECT_EQ(350000u, maxT) << "a refused range changes nothing";

  EXPECT_EQ(E_INVALIDARG, putMax_(h, 5000001, 0));
  EXPECT_EQ(E_INVALIDARG, putMax_(h, 0, 5001));
  ASSERT_EQ(S_OK, putMax_(h, 200000, 800));
  uint32_t t = 0;
  uint16_t g = 0;
  ASSERT_EQ(S_OK, getMax_(h, &t, &g));
  EXPECT_EQ(200000u, t);
  EXPECT_EQ(800, g);
  EXPECT_EQ(E_INVALIDARG, putMin_(h, 200001, 100)) << "the minimum stays below the maximum";
  EXPECT_EQ(E_INVALIDARG, putMin_(h, 1000, 801));
  EXPECT_EQ(S_OK, putMin_(h, 1000, 100));
}

// The simulator's scene keeps its brightness whatever the exposure, so a
// target above it makes automatic exposure lengthen the time step by step,
// each step sent to the sensor and announced with event 1.
TEST_F(ExposureHost, AutoExposureRaisesTheTimeTowardsABrighterTarget) {
  Recorder rec;
  int id = 0;
  HNerilux h = StartManual(rec, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  PullLoop host(waitImage_, h, size_t{kWidth} * kHeight * 3);  // automatic exposure needs frames
  ASSERT_EQ(S_OK, putTime_(h, 10000));
  ASSERT_EQ(S_OK, putMax_(h, 50000, 0));
  const int before = CountEvents(rec, kEventExpo);
  clear_(id);
  ASSERT_EQ(S_OK, putTarget_(h, 220));
  ASSERT_EQ(S_OK, putAe_(h, 1));
  int32_t mode = 0;
  ASSERT_EQ(S_OK, getAe_(h, &mode));
  EXPECT_EQ(1, mode);
  ASSERT_TRUE(
      rec.WaitFor([&](Recorder& r) { return int(std::count(r.events.begin(), r.events.end(), kEventExpo)) > before; }));
  uint32_t t = 0;
  for (int i = 0; i < 200 && t <= 10000; ++i) {
    ASSERT_EQ(S_OK, getTime_(h, &t));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(t, 10000u);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(S_OK, getTime_(h, &t));
  EXPECT_LE(t, 50000u) << "automatic exposure keeps to its maximum time";
  const bool timeSent = !SensorWrites(id, kShutterLow).empty(), gainSent = !SensorWrites(id, kGainReg).empty();
  EXPECT_TRUE(timeSent || gainSent) << "automatic exposure's choice reaches the sensor";
  EXPECT_EQ(S_OK, putAe_(h, 0));
  EXPECT_EQ(S_OK, stop_(h));
}

// The host sets the exposure time while automatic exposure, on the grab
// thread, sets it from the frames: both reach the sensor's exposure write.
// Under ThreadSanitizer any state the two do not serialise is reported; and
// the sensor sees every exposure write whole, its register hold (0x3001)
// raised and released in turn, never raised twice.
TEST_F(ExposureHost, HostAndAutoExposureWriteTheExposureInTurn) {
  constexpr uint16_t kHold = 0x3001;
  Recorder rec;
  int id = 0;
  HNerilux h = StartManual(rec, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  PullLoop host(waitImage_, h, size_t{kWidth} * kHeight * 3);  // automatic exposure needs frames
  ASSERT_EQ(S_OK, putMax_(h, 5000, 0));
  ASSERT_EQ(S_OK, putTarget_(h, 220));
  clear_(id);
  ASSERT_EQ(S_OK, putAe_(h, 1));
  // The host keeps setting a short time, which sends automatic exposure
  // back up, for the next 30 frames.
  const uint32_t until = host.Pulled() + 30;
  uint32_t sets = 0;
  for (; host.Pulled() < until && sets < 1000000; ++sets) ASSERT_EQ(S_OK, putTime_(h, sets % 2 ? 200 : 300));
  EXPECT_EQ(S_OK, putAe_(h, 0));
  EXPECT_EQ(S_OK, stop_(h));
  const std::vector<uint16_t> holds = SensorWrites(id, kHold);
  EXPECT_GT(holds.size(), 2 * size_t{sets}) << "automatic exposure wrote too";
  for (size_t i = 0; i < holds.size(); ++i) ASSERT_EQ(holds[i], i % 2 ? 0 : 1) << "hold write " << i;
}

// A pull host that reads no frame stops the stream: the pipeline waits for a
// free back buffer, and a histogram asked for then comes with the next frame
// the host makes room for. The test lets every back buffer fill before it
// asks (as a loaded machine does when the request comes late), then pulls as
// a host does until the callback comes.
TEST_F(ExposureHost, HistogramCountsTheFrame) {
  Recorder rec;
  HistogramSeen seen;
  int id = 0;
  HNerilux h = OpenManual(&id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  EXPECT_EQ(E_UNEXPECTED, histogram_(h, HistogramSeen::On, &seen)) << "refused before streaming";
  int32_t backBuffers = 0;
  ASSERT_EQ(S_OK, getOption_(h, NX_OPTION_BACKEND_DEQUE_LENGTH, &backBuffers));
  ASSERT_GT(backBuffers, 0);
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor(
      [&](Recorder& r) { return std::count(r.events.begin(), r.events.end(), kEventImage) >= backBuffers; }, 30000))
      << "every back buffer holds a frame";
  ASSERT_EQ(S_OK, histogram_(h, HistogramSeen::On, &seen));

  std::vector<uint8_t> frame(size_t{kWidth} * kHeight * 3);
  const auto answered = [&] {
    std::lock_guard<std::mutex> lock(seen.mutex);
    return seen.calls > 0;
  };
  for (int pulls = 0; pulls < 2 * backBuffers + 4 && !answered(); ++pulls) {
    NxFrameInfoV3 info{};
    ASSERT_EQ(S_OK, waitImage_(h, 30000, frame.data(), 0, 24, 0, &info)) << "pull " << pulls;
  }
  {
    std::unique_lock<std::mutex> lock(seen.mutex);
    ASSERT_TRUE(seen.changed.wait_for(lock, std::chrono::seconds(30), [&] { return seen.calls > 0; }));
  }
  std::vector<float> expected(256, 0.0f);
  for (uint32_t x = 0; x < kWidth; ++x) expected[Ramp(x)] += float(kHeight);
  // Later frames, pulled or not, must not call again: one request, one frame.
  for (int pulls = 0; pulls < backBuffers + 2; ++pulls) {
    NxFrameInfoV3 info{};
    ASSERT_EQ(S_OK, waitImage_(h, 30000, frame.data(), 0, 24, 0, &info));
  }
  std::lock_guard<std::mutex> lock(seen.mutex);
  for (int k = 0; k < 4; ++k)
    for (int v = 0; v < 256; ++v) ASSERT_EQ(expected[size_t(v)], seen.bins[k][size_t(v)]) << k << " bin " << v;
  EXPECT_EQ(1, seen.calls) << "one request serves one frame";
}

}  // namespace
}  // namespace vantrel::test
