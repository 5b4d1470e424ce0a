// Start, stop and close through the exports on a simulated UCMOS00390KMA:
// frames reach push callbacks, pull mode raises image events, a second start
// is refused, a callback cannot stop its camera, and a camera unplugged
// mid-stream (or, behind the kernel driver, while the pipe is reset after a
// failed read) ends with one empty frame and the removal event. The image
// push mode hands out costs memory only as far as its frames reach.
#include <algorithm>
#include <cstdint>

#include "stream_host.h"
#include "support/resident_pages.h"

namespace vantrel::test {
namespace {

TEST_F(StreamHost, PushDeliversFramesUntilStop) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  Recorder rec;
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, startV2_(h, Recorder::OnV2, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.frames >= 5; }));
  EXPECT_EQ(S_OK, stop_(h));
  const uint32_t afterStop = rec.Frames();
  EXPECT_EQ(0u, rec.nullFrames);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(afterStop, rec.Frames()) << "frames after Stop returned";
}

// Without a buffer of the host's, push mode hands out an image of the
// library's sized for the whole frame. A region's frames write only their
// own bytes into it, and the rest holds no memory: a whole 3-byte frame of
// the 720 x 540 sensor would be 285 pages.
TEST_F(StreamHost, PushImageHoldsMemoryOnlyWhereTheFramesReach) {
  struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    uint32_t frames = 0, width = 0, height = 0;
    size_t resident = 0;
    static void On(const void* data, const NxFrameInfoV2* info, int32_t, void* ctx) {
      auto& self = *static_cast<Seen*>(ctx);
      if (!data || !info) return;
      // From the page the image starts in to the end of a whole frame.
      const size_t page = size_t(sysconf(_SC_PAGESIZE));
      const uintptr_t at = reinterpret_cast<uintptr_t>(data), start = at & ~uintptr_t(page - 1);
      const size_t resident = test::ResidentPages(reinterpret_cast<const void*>(start), at - start + 720 * 3 * 540);
      std::lock_guard<std::mutex> lock(self.mutex);
      self.resident = std::max(self.resident, resident);
      self.width = info->width, self.height = info->height;
      ++self.frames;
      self.changed.notify_all();
    }
  } seen;
  auto* putRoi = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi");
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, putRoi(h, 0, 0, 160, 120));
  ASSERT_EQ(S_OK, startV2_(h, Seen::On, &seen));
  {
    std::unique_lock<std::mutex> lock(seen.mutex);
    ASSERT_TRUE(seen.changed.wait_for(lock, std::chrono::seconds(5), [&] { return seen.frames >= 3; }));
  }
  EXPECT_EQ(S_OK, stop_(h));
  EXPECT_EQ(160u, seen.width);
  EXPECT_EQ(120u, seen.height);
  // At most three bytes a pixel of the region, and a page on either side.
  const size_t page = size_t(sysconf(_SC_PAGESIZE)), regionPages = (160 * 3 * 120 + page - 1) / page;
  EXPECT_GE(seen.resident, 1u);
  EXPECT_LE(seen.resident, regionPages + 2) << "pages past the region's frame hold memory";
}

TEST_F(StreamHost, EveryPushFormReachesItsCallback) {
  auto* startV1 = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV1, void*)>("Nerilux_StartPushMode");
  auto* startV3 =
      lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*, NxEventCallback, void*)>("Nerilux_StartPushModeV3");
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  const std::function<HRESULT(Recorder&)> starts[] = {
      [&](Recorder& r) { return startV1(h, Recorder::OnV1, &r); },
      [&](Recorder& r) { return startV2_(h, Recorder::OnV2, &r); },
      [&](Recorder& r) { return startV3(h, Recorder::OnV2, &r, Recorder::OnEvent, &r); },
      [&](Recorder& r) { return startV4_(h, Recorder::OnV4, &r, Recorder::OnEvent, &r); },
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Recorder rec;
    ASSERT_EQ(S_OK, starts[i](rec));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.frames >= 2; }));
    EXPECT_EQ(S_OK, stop_(h));
  }
  close_(h);
}

TEST_F(StreamHost, PullModeRaisesImageEvents) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  Recorder rec;
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
  EXPECT_EQ(0u, rec.Frames());
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(StreamHost, SecondStartIsUnexpectedAndTheFirstStreamRuns) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  Recorder rec, other;
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, startV2_(h, Recorder::OnV2, &rec));
  EXPECT_EQ(E_UNEXPECTED, startV2_(h, Recorder::OnV2, &other));
  EXPECT_EQ(E_UNEXPECTED, startPull_(h, Recorder::OnEvent, &other));
  const uint32_t before = rec.Frames();
  EXPECT_TRUE(rec.WaitFor([before](Recorder& r) { return r.frames > before + 2; }));
  EXPECT_EQ(0u, other.Frames());
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(StreamHost, StartFormsRefuseMissingCallbacksAndHandles) {
  auto* startV1 = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV1, void*)>("Nerilux_StartPushMode");
  auto* startExt = lib_.Bind<HRESULT(HNerilux, NxEventCallbackExt, void*)>("DllStartPullModeWithCallbackExt");
  auto* startWnd = lib_.Bind<HRESULT(HNerilux, NxPoster*, uint32_t)>("Nerilux_StartPullModeWithWndMsg");
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  NxPoster poster{};
  const struct {
    const char* name;
    HRESULT hr;
  } cases[] = {
      {"V1 null fn", startV1(h, nullptr, nullptr)},
      {"V2 null fn", startV2_(h, nullptr, nullptr)},
      {"V4 null fn", startV4_(h, nullptr, nullptr, nullptr, nullptr)},
      {"ext null fn", startExt(h, nullptr, nullptr)},
      {"window null", startWnd(h, nullptr, 0x400)},
      {"message 0", startWnd(h, &poster, 0)},
      {"null handle", startV2_(nullptr, Recorder::OnV2, nullptr)},
      {"stop null handle", stop_(nullptr)},
  };
  for (const auto& c : cases) EXPECT_EQ(E_INVALIDARG, c.hr) << c.name;
  close_(h);
}

TEST_F(StreamHost, StopInsideACallbackIsRefusedAndTheStreamGoesOn) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  Recorder rec;
  CloseAtExit closer{close_, h};
  rec.handle = h;
  rec.stop = stop_;
  ASSERT_EQ(S_OK, startV4_(h, Recorder::OnV4, &rec, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.stopInCallback != 0 && r.frames >= 3; }));
  EXPECT_EQ(kWrongThread, rec.stopInCallback);
  EXPECT_EQ(S_OK, stop_(h));
}

TEST_F(StreamHost, PauseAndTriggerNeedAStream) {
  auto* pause = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_Pause");
  auto* trigger = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_Trigger");
  auto* flushFn = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Flush");
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(E_UNEXPECTED, pause(h, 1));
  EXPECT_EQ(E_UNEXPECTED, trigger(h, 1));
  EXPECT_EQ(S_OK, flushFn(h));
  Recorder rec;
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, startV2_(h, Recorder::OnV2, &rec));
  EXPECT_EQ(S_OK, pause(h, 1));
  EXPECT_EQ(S_FALSE, pause(h, 1));
  EXPECT_EQ(E_UNEXPECTED, trigger(h, 1)) << "video mode";
  EXPECT_EQ(S_OK, flushFn(h)) << "push mode drops nothing";
  EXPECT_EQ(S_OK, pause(h, 0));
  const uint32_t before = rec.Frames();
  EXPECT_TRUE(rec.WaitFor([before](Recorder& r) { return r.frames > before + 2; }));
  closer.handle = nullptr;
  close_(h);  // closes a running camera
}

// A camera removed while it streams: one data callback without data, then
// the removal event; Stop and Close return. Each round is a new device.
TEST_F(StreamHost, UnplugMidStreamEndsWithRemovalEvent) {
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    int id = 0;
    HNerilux h = OpenNew(&id);
    ASSERT_NE(nullptr, h);
    Recorder rec;
    CloseAtExit closer{close_, h};
    ASSERT_EQ(S_OK, startV4_(h, Recorder::OnV4, &rec, Recorder::OnEvent, &rec));
    if (round % 2) {
      ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.frames >= 1; }));
      unplug_(id);
    } else {
      fault_(id, VSIM_FAULT_UNPLUG_AFTER, static_cast<uint32_t>(round % 7 + 1), 1);
    }
    ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventRemoved); }));
    {
      std::lock_guard<std::mutex> lock(rec.mutex);
      EXPECT_EQ(1u, rec.nullFrames);
      EXPECT_EQ(1u, rec.eventsAfterNull) << "the empty frame comes first";
      EXPECT_FALSE(rec.Saw(kEventError));
    }
    EXPECT_EQ(S_OK, stop_(h));
  }
}

// Behind the kernel driver a failed read is not taken for a removal until
// the driver says so: a camera that goes away while the pipe is reset after
// such a read ends the stream as removed, once, and not as an error.
TEST_F(StreamHost, RemovedDuringThePipeResetAfterAFailedReadEndsWithOneRemovalEvent) {
  int id = 0;
  HNerilux h = OpenNew(&id, true);
  ASSERT_NE(nullptr, h);
  Recorder rec;
  CloseAtExit closer{close_, h};
  ASSERT_EQ(S_OK, startV4_(h, Recorder::OnV4, &rec, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.frames >= 1; }));
  ASSERT_TRUE(fault_(id, VSIM_FAULT_GONE_IN_RESET, 0, 0));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.eventsAfterNull != 0; }));
  EXPECT_EQ(S_OK, stop_(h));
  std::lock_guard<std::mutex> lock(rec.mutex);
  EXPECT_EQ(1u, rec.nullFrames);
  EXPECT_EQ(1, std::count(rec.events.begin(), rec.events.end(), kEventRemoved));
  EXPECT_FALSE(rec.Saw(kEventError));
}

}  // namespace
}  // namespace vantrel::test
