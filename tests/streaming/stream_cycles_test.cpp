// The camera object's streaming threads in process, on a simulated
// UCMOS00390KMA with device pauses on virtual time and frames mostly
// unpaced: many start/stop cycles in every delivery mode, the no-frame
// time-out, software triggers and the loop handshake of pause and flush.
#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include "camera/events.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUcmos00390kma = 0x132A;

// The cycles exercise the stream's threads, not the sensor's pace: frames
// leave as fast as they are read, so a thousand starts and a budget of short
// blocks cost no frame times.
void Unpaced(VsimConfig& c) { c.unpaced = 1; }

struct Counts {
  std::atomic<uint32_t> frames{0};
  std::atomic<uint32_t> images{0};
  std::atomic<uint32_t> noFrame{0};
  std::atomic<uint32_t> errors{0};
};

void OnFrame(const void* data, const FrameInfo*, int32_t, void* ctx) {
  if (data) ++static_cast<Counts*>(ctx)->frames;
}
void OnEvent(uint32_t e, void* ctx) {
  Counts& c = *static_cast<Counts*>(ctx);
  if (e == evt::kImage)
    ++c.images;
  else if (e == evt::kNoFrameTimeout)
    ++c.noFrame;
  else if (e == evt::kError || e == evt::kDisconnected)
    ++c.errors;
}

// Stops a stream that a failed assertion left running before the camera goes.
struct StopAtExit {
  ICam* cam;
  ~StopAtExit() { cam->Stop(); }
};

template <typename Pred>
bool Eventually(Pred pred, int ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

HRESULT StartPush(ICam* cam, Counts& c) {
  return cam->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0);
}
HRESULT StartPull(ICam* cam, Counts& c) {
  return cam->Start(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, OnEvent, nullptr, &c, nullptr, 0);
}

// Start and stop race every thread's start-up and wind-down; some cycles
// stop at once, some after frames arrived, some paused or after a flush.
TEST(StreamCycles, ThousandStartStopCyclesInEveryMode) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  for (int i = 0; i < 1000; ++i) {
    const bool pull = i % 2 == 1;
    ASSERT_EQ(S_OK, pull ? StartPull(cam.Api(), c) : StartPush(cam.Api(), c)) << i;
    if (i % 7 == 1) {
      EXPECT_EQ(S_OK, cam.Api()->Pause(0)) << "a pause outlives Stop";
    }
    if (i % 10 < 2) Eventually([&] { return (pull ? c.images : c.frames).load() > 0; });
    if (i % 7 == 0) cam.Api()->Pause(1);
    if (i % 5 == 0) cam.Api()->Flush();
    cam.Api()->Stop();
    ASSERT_FALSE(cam.Impl()->started) << i;
  }
  EXPECT_GT(c.frames.load(), 0u);
  EXPECT_GT(c.images.load(), 0u);
  EXPECT_EQ(0u, c.errors.load()) << "no error or removal event";
}

// Pushes frames with a no-frame time-out of `timeoutMs`, once `frames` of
// them have arrived.
::testing::AssertionResult PushWithTimeout(CmosCamera& cam, Counts& c, uint32_t timeoutMs, uint32_t frames) {
  cam.Impl()->noFrameTimeout = timeoutMs;
  if (StartPush(cam.Api(), c) != S_OK) return ::testing::AssertionFailure() << "the stream did not start";
  if (!Eventually([&] { return c.frames.load() >= frames; }))
    return ::testing::AssertionFailure() << c.frames.load() << " of " << frames << " frames arrived";
  return ::testing::AssertionSuccess();
}

TEST(StreamCycles, EmptyGrabsPastTheTimeoutRaiseNoFrameEvents) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  ASSERT_TRUE(PushWithTimeout(cam, c, 30, 2));
  EXPECT_EQ(0u, c.noFrame.load());
  vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, 16, 0x7FFFFFFF);  // every block short: no frame completes
  // Each empty grab first retries the model's budget of short blocks.
  EXPECT_TRUE(Eventually([&] { return c.noFrame.load() >= 2; }, 30000)) << "raised again while frames stay away";
  cam.Api()->Stop();
  EXPECT_EQ(0u, c.errors.load());
}

TEST(StreamCycles, PausedStreamRaisesNoTimeout) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  ASSERT_TRUE(PushWithTimeout(cam, c, 200, 1));
  ASSERT_EQ(S_OK, cam.Api()->Pause(1));
  const uint32_t frames = c.frames.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(0u, c.noFrame.load());
  EXPECT_LE(c.frames.load(), frames + 1) << "at most the frame already in the pipeline";
  cam.Api()->Stop();
}

uint32_t Grabbed(const CmosCamera& cam) {
  uint32_t grabbed = 0;
  EXPECT_EQ(S_OK, cam.Api()->get_FrameCounters(nullptr, nullptr, &grabbed, nullptr, nullptr));
  return grabbed;
}

// The read the grab thread has pending when the host pauses is cut short;
// it says nothing of frames staying away, even right after a frame that was
// long in coming. On the sensor's own pace and the held clock: one frame
// comes 400 ms late, then the host pauses while the next one is awaited,
// and resumes.
TEST(StreamCycles, PauseCuttingAReadAfterALateFrameRaisesNoTimeout) {
  CmosCamera cam(kUcmos00390kma);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  ASSERT_TRUE(PushWithTimeout(cam, c, 200, 1));
  uint32_t grabbed = 0;
  {
    HeldClock held;
    // A read waits at the device for a frame the sensor holds back.
    const auto awaited = [&] { return vsim_pending_reads(cam.id) > 0 && vsim_frame_wait_us(cam.id) > 0; };
    ASSERT_TRUE(Eventually(awaited));
    grabbed = Grabbed(cam);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_EQ(grabbed, Grabbed(cam)) << "the clock held the frame";
    vsim_clock_advance(static_cast<uint32_t>((vsim_frame_wait_us(cam.id) + 999) / 1000));
    ASSERT_TRUE(Eventually([&] { return Grabbed(cam) == grabbed + 1 && awaited(); }));
    ASSERT_EQ(grabbed + 1, Grabbed(cam)) << "one frame let through";
    ASSERT_EQ(S_OK, cam.Api()->Pause(1));
    // Resuming arms the timer again from the next read; the held clock
    // keeps that read waiting.
    ASSERT_EQ(S_OK, cam.Api()->Pause(0));
    EXPECT_EQ(0u, cam.Impl()->lastFrameMs.load());
  }
  EXPECT_TRUE(Eventually([&] { return Grabbed(cam) > grabbed + 1; })) << "frames come again once resumed";
  cam.Api()->Stop();  // delivers the events still queued
  EXPECT_EQ(0u, c.noFrame.load());
  EXPECT_EQ(0u, c.errors.load());
}

// Where a triggered stream stands, from the device out to the host.
struct TriggerFlow {
  uint32_t sent = 0;       // frames that began to leave the device
  uint32_t reads = 0;      // reads queued at the device and not yet answered
  uint32_t grabbed = 0;    // frames the grab thread completed
  uint32_t delivered = 0;  // frames the host's callback received
  int32_t triggers = 0;    // triggers the grab thread has still to take

  // The grab thread has taken every trigger it was given and waits for the
  // next (it counts below zero only there), no read is left at the device,
  // and every frame the device sent was grabbed and reached the host: no
  // frame can come until the next trigger, however slowly the threads run.
  bool Settled() const { return triggers < 0 && reads == 0 && sent == grabbed && grabbed == delivered; }
};

std::ostream& operator<<(std::ostream& os, const TriggerFlow& f) {
  return os << "sent " << f.sent << ", reads " << f.reads << ", grabbed " << f.grabbed << ", delivered " << f.delivered
            << ", triggers " << f.triggers;
}

TriggerFlow FlowOf(const CmosCamera& cam, const Counts& c) {
  TriggerFlow f;
  f.triggers = cam.Impl()->triggerCount.load();
  f.delivered = c.frames.load();
  EXPECT_EQ(S_OK, cam.Api()->get_FrameCounters(nullptr, nullptr, &f.grabbed, nullptr, nullptr));
  f.reads = vsim_pending_reads(cam.id);
  f.sent = vsim_frame_times(cam.id, nullptr, 0);
  return f;
}

// Waits until the triggered stream has settled; `f` tells where it stands.
bool Settles(const CmosCamera& cam, const Counts& c, TriggerFlow* f) {
  return Eventually([&] { return (*f = FlowOf(cam, c)).Settled(); });
}

// In software trigger mode the grab thread reads one frame per trigger;
// 0xFFFF grabs without limit and 0 cancels what is left. Each count is read
// once the stream has settled, so a slow pipeline only delays it.
TEST(StreamCycles, SoftwareTriggersCountFrames) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  cam.Dev().triggerMode = 1;
  Counts c;
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  TriggerFlow f;
  ASSERT_TRUE(Settles(cam, c, &f)) << f;
  EXPECT_EQ(0u, f.sent) << "no frame without a trigger";
  EXPECT_EQ(0u, f.delivered) << "no frame without a trigger";
  ASSERT_EQ(S_OK, cam.Api()->Trigger(3));
  ASSERT_TRUE(Settles(cam, c, &f)) << f;
  EXPECT_EQ(3u, f.sent);
  EXPECT_EQ(3u, f.delivered);
  ASSERT_EQ(S_OK, cam.Api()->Trigger(0xFFFF));
  EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 10; }));
  ASSERT_EQ(S_OK, cam.Api()->Trigger(0));
  uint32_t grabbed = 0;
  EXPECT_EQ(S_OK, cam.Api()->get_FrameCounters(nullptr, nullptr, &grabbed, nullptr, nullptr));
  // Frames already grabbed still reach the host; then nothing more comes.
  ASSERT_TRUE(Settles(cam, c, &f)) << f;
  EXPECT_GE(f.delivered, grabbed);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const TriggerFlow after = FlowOf(cam, c);
  EXPECT_EQ(f.sent, after.sent);
  EXPECT_EQ(f.delivered, after.delivered);
  cam.Api()->Stop();
  EXPECT_EQ(0u, c.noFrame.load()) << "no time-out in trigger mode";
}

TEST(StreamCycles, LoopHandshakeParksAndReleasesTheGrab) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  EXPECT_FALSE(cam.Impl()->interrupt_grab(true)) << "no loop to park";
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  ASSERT_TRUE(cam.Impl()->interrupt_grab(true));
  EXPECT_EQ(2, cam.Impl()->grabState.load());
  ASSERT_TRUE(cam.Impl()->interrupt_pipeline(true));
  EXPECT_EQ(2, cam.Impl()->pipelineState.load());
  EXPECT_TRUE(cam.Impl()->interrupt_pipeline(false));
  EXPECT_TRUE(cam.Impl()->interrupt_grab(false));
  EXPECT_EQ(3, cam.Impl()->grabState.load());
  const uint32_t before = c.frames.load();
  EXPECT_TRUE(Eventually([&] { return c.frames.load() > before + 1; })) << "runs again after release";
  cam.Api()->Stop();
  EXPECT_EQ(0, cam.Impl()->grabState.load());
}

TEST(StreamCycles, PullModeRaisesImageEvents) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  ASSERT_EQ(S_OK, StartPull(cam.Api(), c));
  EXPECT_TRUE(Eventually([&] { return c.images.load() >= 1; }));
  cam.Api()->Stop();
}

TEST(StreamCycles, TriggerSyncNeedsPullMode) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  Counts c;
  uint8_t buffer[16];
  EXPECT_EQ(E_POINTER, cam.Api()->TriggerSync(0, nullptr, 24, 0, nullptr));
  EXPECT_EQ(E_UNEXPECTED, cam.Api()->TriggerSync(0, buffer, 24, 0, nullptr)) << "not streaming";
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  EXPECT_EQ(E_UNEXPECTED, cam.Api()->TriggerSync(0, buffer, 24, 0, nullptr)) << "push mode";
  cam.Api()->Stop();
}

}  // namespace
}  // namespace vantrel::test
