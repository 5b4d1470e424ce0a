// A host that keeps replacing a callback and its context while the camera
// streams: every call the camera makes pairs a function with the context
// that was given beside it, never a new function with an old context. The
// raw-data callback is called by the pipeline thread on every frame; the
// exposure callback by whichever thread changed the exposure.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace callback_swap_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kColourModel = 0x110F;
constexpr int kCallsEach = 5;

// The swaps race the calls, not the sensor's pace: frames as fast as they
// are read.
void Unpaced(VsimConfig& c) { c.unpaced = 1; }

// A context that knows which function it was given with; the two callbacks
// of a pair count their calls and every context that belongs to the other.
struct Tagged {
  int tag;
  std::atomic<int> calls{0};
  std::atomic<int>* strangers;
};

template <int kTag>
void Check(void* ctx) {
  auto* t = static_cast<Tagged*>(ctx);
  if (t->tag != kTag) ++*t->strangers;
  ++t->calls;
}
template <int kTag>
void OnRaw(const void*, const RECT*, int32_t, void* ctx) {
  Check<kTag>(ctx);
}
template <int kTag>
void OnExpo(void* ctx) {
  Check<kTag>(ctx);
}

void OnFrame(const void*, const FrameInfo*, int32_t, void*) {}

struct StopAtExit {
  ICam* cam;
  ~StopAtExit() { cam->Stop(); }
};

// One callback slot: how a pair is installed, the two pairs, and what makes
// the camera call it while the host swaps.
struct Slot {
  const char* name;
  std::function<HRESULT(ICam*, int tag, void* ctx)> install;  // tag 0 removes the callback
  std::function<void(ICam*)> provoke;                         // null: the frames alone call it
};

// Swaps between the two pairs until both were called often enough (or a
// minute passed: frames are slow under ThreadSanitizer on two cores); a
// second thread provokes calls when the slot needs one. The swapping thread
// pauses between swaps so that on a small machine it leaves the camera's
// threads the time to make calls.
void SwapWhileCalled(const Slot& slot) {
  SCOPED_TRACE(slot.name);
  CmosCamera cam(kColourModel, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, 0));
  std::atomic<int> strangers{0};
  Tagged a{1, {}, &strangers}, b{2, {}, &strangers};
  std::atomic<bool> run{true};
  std::thread provoker;
  {
    StopAtExit stop{cam.Api()};
    if (slot.provoke)
      provoker = std::thread([&] {
        while (run.load()) slot.provoke(cam.Api());
      });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((a.calls.load() < kCallsEach || b.calls.load() < kCallsEach) && std::chrono::steady_clock::now() < end) {
      EXPECT_EQ(S_OK, slot.install(cam.Api(), 1, &a));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      EXPECT_EQ(S_OK, slot.install(cam.Api(), 2, &b));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run = false;
    if (provoker.joinable()) provoker.join();
    EXPECT_EQ(S_OK, slot.install(cam.Api(), 0, nullptr));
  }
  EXPECT_GE(a.calls.load(), kCallsEach);
  EXPECT_GE(b.calls.load(), kCallsEach);
  EXPECT_EQ(0, strangers.load()) << "a function was called with the other function's context";
}

TEST(HostCallbackSwap, EachCallPairsAFunctionWithItsOwnContext) {
  const Slot slots[] = {
      {"raw data",
       [](ICam* c, int tag, void* ctx) {
         return c->put_RawCallback(tag == 1 ? OnRaw<1> : tag == 2 ? OnRaw<2> : nullptr, ctx);
       },
       nullptr},
      {"exposure",
       [](ICam* c, int tag, void* ctx) {
         return c->put_ExpoCallback(tag == 1 ? OnExpo<1> : tag == 2 ? OnExpo<2> : nullptr, ctx);
       },
       [](ICam* c) {
         uint32_t low = 0, high = 0, def = 0;
         if (c->get_ExpTimeRange(&low, &high, &def) != S_OK) return;
         uint32_t now = 0;
         c->get_ExpoTime(&now);
         c->put_ExpoTime(now == low ? low + 1 : low);
       }},
  };
  for (const Slot& s : slots) SwapWhileCalled(s);
}

}  // namespace callback_swap_test
}  // namespace vantrel::test
