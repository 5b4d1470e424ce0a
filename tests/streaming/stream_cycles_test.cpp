// The camera object's streaming threads in process, on a simulated
// UCMOS00390KMA with device pauses on virtual time and frames unpaced: many
// start/stop cycles in every delivery mode, the no-frame time-out, software
// triggers and the loop handshake of pause and flush.
#include <atomic>
#include <chrono>
#include <thread>

#include "camera/events.h"
#include "support/cmos_camera.h"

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

TEST(StreamCycles, EmptyGrabsPastTheTimeoutRaiseNoFrameEvents) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  cam.Impl()->noFrameTimeout = 30;
  Counts c;
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  ASSERT_TRUE(Eventually([&] { return c.frames.load() >= 2; }));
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
  cam.Impl()->noFrameTimeout = 200;
  Counts c;
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  ASSERT_TRUE(Eventually([&] { return c.frames.load() >= 1; }));
  ASSERT_EQ(S_OK, cam.Api()->Pause(1));
  const uint32_t frames = c.frames.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(0u, c.noFrame.load());
  EXPECT_LE(c.frames.load(), frames + 1) << "at most the frame already in the pipeline";
  cam.Api()->Stop();
}

// In software trigger mode the grab thread reads one frame per trigger;
// 0xFFFF grabs without limit and 0 cancels what is left.
TEST(StreamCycles, SoftwareTriggersCountFrames) {
  CmosCamera cam(kUcmos00390kma, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  StopAtExit stopAtExit{cam.Api()};
  cam.Dev().triggerMode = 1;
  Counts c;
  ASSERT_EQ(S_OK, StartPush(cam.Api(), c));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(0u, c.frames.load()) << "no frame without a trigger";
  ASSERT_EQ(S_OK, cam.Api()->Trigger(3));
  EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 3; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(3u, c.frames.load());
  ASSERT_EQ(S_OK, cam.Api()->Trigger(0xFFFF));
  EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 10; }));
  ASSERT_EQ(S_OK, cam.Api()->Trigger(0));
  // Frames already grabbed still reach the host; then nothing more comes.
  uint32_t settled = c.frames.load();
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (c.frames.load() == settled) break;
    settled = c.frames.load();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(settled, c.frames.load());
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
