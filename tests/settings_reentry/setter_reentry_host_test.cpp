// A host that changes a setting from the histogram callback, which the
// pipeline thread calls for a frame, while another host thread changes the
// same setting: every call returns, and the stream goes on. The same
// callback may pause, resume and flush the stream: it holds no lock the
// grab thread could be waiting for.
#include <atomic>
#include <numeric>

#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUcmos01200kpa = 0x110F;
constexpr int kRounds = 5;

struct CurveChanger {
  HRESULT (*putCurve)(HNerilux, const uint8_t*, const uint16_t*) = nullptr;
  HNerilux h = nullptr;
  std::vector<uint8_t> c8 = std::vector<uint8_t>(256);
  std::vector<uint16_t> c16 = std::vector<uint16_t>(65536);
  std::atomic<int> calls{0};
  std::atomic<HRESULT> last{E_FAIL};

  CurveChanger() {
    std::iota(c8.begin(), c8.end(), uint8_t{0});
    std::iota(c16.begin(), c16.end(), uint16_t{0});
  }
  static void OnHistogram(const float*, const float*, const float*, const float*, void* ctx) {
    auto* self = static_cast<CurveChanger*>(ctx);
    self->last = self->putCurve(self->h, self->c8.data(), self->c16.data());
    ++self->calls;
  }
};

class SetterReentry : public MoreHost {};

TEST_F(SetterReentry, SetterFromHistogramCallbackWhileAnotherThreadSets) {
  CurveChanger changer;
  changer.putCurve = lib_.Bind<HRESULT(HNerilux, const uint8_t*, const uint16_t*)>("Nerilux_put_Curve");
  Recorder rec;
  HNerilux h = OpenModel(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  changer.h = h;
  StartPulling(h, rec);
  std::atomic<bool> run{true};
  std::atomic<int> hostSets{0};
  std::thread other([&] {
    while (run.load()) {
      if (changer.putCurve(h, changer.c8.data(), changer.c16.data()) == S_OK) ++hostSets;
    }
  });
  // Failures end the rounds rather than the test, so the setter thread is
  // always joined and the camera closed.
  for (int round = 0; round < kRounds; ++round) {
    const int before = changer.calls.load();
    EXPECT_EQ(S_OK, histogram_(h, CurveChanger::OnHistogram, &changer));
    for (int i = 0; i < 200 && changer.calls.load() == before; ++i) Pull(h);
    const bool arrived = changer.calls.load() > before;
    EXPECT_TRUE(arrived) << "round " << round << ": no histogram arrived";
    EXPECT_EQ(S_OK, changer.last.load()) << "round " << round;
    if (!arrived) break;
  }
  run = false;
  other.join();
  EXPECT_GT(hostSets.load(), 0);
  const Picture after = Pull(h);
  EXPECT_FALSE(after.bgr.empty());
  close_(h);
}

struct StreamControl {
  HRESULT (*pause)(HNerilux, int32_t) = nullptr;
  HRESULT (*flush)(HNerilux) = nullptr;
  HNerilux h = nullptr;
  std::atomic<int> calls{0};
  std::atomic<bool> allReturned{true};
  static void OnHistogram(const float*, const float*, const float*, const float*, void* ctx) {
    auto* self = static_cast<StreamControl*>(ctx);
    const bool ok = self->pause(self->h, 1) == S_OK && self->pause(self->h, 0) == S_OK && self->flush(self->h) >= 0;
    if (!ok) self->allReturned = false;
    ++self->calls;
  }
};

TEST_F(SetterReentry, PauseAndFlushFromHistogramCallbackReturn) {
  StreamControl control;
  control.pause = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_Pause");
  control.flush = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Flush");
  Recorder rec;
  HNerilux h = OpenModel(kUcmos01200kpa);
  ASSERT_NE(nullptr, h);
  control.h = h;
  StartPulling(h, rec);
  for (int round = 0; round < kRounds; ++round) {
    const int before = control.calls.load();
    EXPECT_EQ(S_OK, histogram_(h, StreamControl::OnHistogram, &control));
    for (int i = 0; i < 200 && control.calls.load() == before; ++i) Pull(h);
    const bool arrived = control.calls.load() > before;
    EXPECT_TRUE(arrived) << "round " << round << ": no histogram arrived";
    if (!arrived) break;
  }
  EXPECT_TRUE(control.allReturned.load());
  EXPECT_FALSE(Pull(h).bgr.empty()) << "the stream goes on";
  close_(h);
}

}  // namespace
}  // namespace vantrel::test
