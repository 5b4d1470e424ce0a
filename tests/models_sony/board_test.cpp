// The Sony-sensor board models' open and frame read on simulated cameras:
// chip identifiers that never show, frames whose markers differ, a read
// held at the stream gate that a stop ends and whose time-out counts on the
// simulator's clock, and the pace of the frames.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "base/trace.h"
#include "camera/events.h"
#include "device/front_buffer.h"
#include "models/sonycmos/sony_sensor.h"
#include "models_sony/sony_camera.h"
#include "support/debug_capture.h"
#include "support/frame_counts.h"

namespace vantrel::test {
namespace board_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

void WrongChip(VsimConfig& c) { c.chipId = static_cast<uint16_t>(c.chipId ^ 0x5A5A); }

// Each board's open polls its own register for its own identifier; one that
// never shows fails the open after 2 s of the simulator's clock, not of real time.
TEST(SonyBoards, ChipIdentifierThatNeverShowsFailsTheOpenOnTheVirtualClock) {
  const uint16_t products[] = {0x117E, 0x1152, 0x400C, 0x114E, 0x1495};
  for (const uint16_t product : products) {
    SCOPED_TRACE(product);
    const auto realStart = std::chrono::steady_clock::now();
    const uint64_t virtualStart = vsim_clock_us();
    CmosCamera cam(product, WrongChip);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(kChipTimeout, cam.Impl()->EnsureOpen());
    EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::milliseconds(1500));
  }
}

// The sensors checked by the start-up instead: the start-up fails, on the
// virtual clock too.
TEST(SonyBoards, ChipIdentifierThatNeverShowsFailsTheStartUp) {
  for (const uint16_t product : {uint16_t{0x1150}, uint16_t{0x1100}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product, WrongChip);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const uint64_t virtualStart = vsim_clock_us();
    EXPECT_EQ(kChipTimeout, cam.Api()->StartCamera(0));
    EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
  }
}

TEST(SonyBoards, TheRightChipIdentifierOpens) {
  const uint16_t products[] = {0x117E, 0x1180, 0x1152, 0x1154, 0x400C, 0x1150, 0x1100, 0x114E, 0x1495};
  for (const uint16_t product : products) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  }
}

// A camera with a fan whose catalogue row asks for it to stop at close
// (every such row so far): the close switches the fan off.
TEST(SonyBoards, ClosingSwitchesTheFanOff) {
  CmosCamera cam(0x114E);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const size_t opened = cam.Records().size();
  cam.Dev().CloseUSB();
  const std::vector<VsimRecord> records = cam.Records();
  EXPECT_TRUE(std::any_of(records.begin() + static_cast<ptrdiff_t>(opened), records.end(), [](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_REGISTER && r.index == sonyreg::kFan && r.value == 0;
  }));
}

// A frame whose closing marker differs from its leading one is dropped, and
// the stream goes on with the next frames.
TEST(SonyBoards, FramesWithDifferingMarkersAreDroppedAndTheStreamGoesOn) {
  CmosCamera cam(0x1152);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  Counts c;
  ASSERT_TRUE(vsim_fault(cam.id, VSIM_FAULT_MARKER, 0, 3));
  DebugCapture capture;
  UpdateLogFlags(0, kLogError);
  ASSERT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0));
  EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 3; }));
  EXPECT_EQ(0u, c.errors.load());
  EXPECT_GE(cam.Pl().framesGrabbed, 3u);
  cam.Api()->Stop();
  UpdateLogFlags(kLogError, 0);
  size_t mismatches = 0;
  for (const std::string& line : capture.messages()) mismatches += line == "ReadFrame: marker mismatch";
  EXPECT_EQ(3u, mismatches);
}

// A read held at a closed gate: in trigger mode it waits without end, in
// video mode with the frame time-out of the longest exposure; either way a
// stop ends it at once.
TEST(SonyBoards, StopEndsAReadHeldAtTheGate) {
  for (const bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger mode" : "video mode");
    CmosCamera cam(0x1152);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    Counts c;
    cam.Dev().triggerMode = trigger;
    ASSERT_EQ(S_OK,
              cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0));
    if (!trigger) {
      ASSERT_EQ(S_OK, cam.Dev().Trigger(0));
      // The stop is timed once the read waits at the closed gate and every
      // frame the device began before it has been delivered: a full frame
      // still in the pipeline would be timed too, and under a sanitizer on a
      // busy machine that alone can take a second.
      ASSERT_TRUE(Eventually(
          [&] { return vsim_pending_reads(cam.id) > 0 && c.frames.load() == vsim_frame_times(cam.id, nullptr, 0); }));
    }
    const uint32_t frames = c.frames.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto begin = std::chrono::steady_clock::now();
    cam.Api()->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    EXPECT_LE(c.frames.load(), frames + 1);  // a frame under way when the gate closed may still come
    if (trigger) {
      EXPECT_EQ(0u, c.frames.load());
    }
  }
}

// The frame time-out of the longest exposure (1000 s and 3 s) counts on the
// device clock: with the gate closed in video mode the read gives up once
// the simulator's clock has passed it, in well under a second of real time,
// and not before.
TEST(SonyBoards, TheFrameTimeOutOfTheLongestExposureRunsOnTheVirtualClock) {
  const struct {
    uint16_t product;
    uint32_t width, height;
  } cases[] = {{0x1152, 1920, 1200}, {0x1154, 1920, 1200}, {0x117E, 720, 540}, {0x114E, 5440, 3648}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.product);
    CmosCamera cam(k.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    std::vector<uint8_t> memory(size_t{k.width} * k.height * 2 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    const auto read = [&] { return cam.Pl().ReadFrame(&frame, k.width, k.height, nullptr); };
    ASSERT_EQ(1, read());
    ASSERT_EQ(S_OK, cam.Dev().Trigger(0));
    const uint64_t timeoutMs = cam.Pl().expoMax / 1000 + 3000;
    ASSERT_EQ(1003000u, timeoutMs);
    const uint64_t virtualStart = vsim_clock_us();
    const auto realStart = std::chrono::steady_clock::now();
    int got = 1;
    {
      ClockMover mover(60 * 1000);  // a minute a step
      got = read();
    }
    EXPECT_EQ(0, got);
    EXPECT_GE(vsim_clock_us() - virtualStart, timeoutMs * 1000);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(2));
    // Short of the time-out the read still waits: the clock held just below
    // it, the gate opened a moment later lets the frame through.
    const uint64_t heldStart = vsim_clock_us();
    std::thread opener([&] {
      AdvanceClock(timeoutMs - 2000, 60 * 1000);
      cam.Dev().Trigger(0xFFFF);
    });
    EXPECT_EQ(1, read());
    opener.join();
    EXPECT_GE(vsim_clock_us() - heldStart, (timeoutMs - 2000) * 1000);
    cam.Api()->StopCamera();
  }
}

// The frame time the paced simulated sensor runs at once the camera streams
// at a speed and an exposure, automatic exposure off: the sensor's own
// figure, read on no clock (a loaded machine delivers fewer frames, not
// slower ones).
uint64_t FrameTimeAt(CmosCamera& cam, uint16_t speed, uint32_t exposureUs) {
  Counts c;
  EXPECT_EQ(S_OK, cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0));
  cam.Pl().SetAutoExpoEnable(0);
  cam.Pl().SetExpoTime(exposureUs);
  cam.Pl().SetSpeed(speed, true);
  Eventually([&] { return c.frames.load() >= 2; });  // the new timing is in force from here
  const uint64_t us = vsim_frame_time_us(cam.id);
  cam.Api()->Stop();
  return us;
}

// The simulated sensor sends frames at the pace the model programs: line
// length x frame length / pixel clock (74 MHz). At speed 0 (984 clocks a
// line) a 100 ms exposure stretches the frame to 7535 lines: 7535 x 984 / 74
// = 100195 us a frame; a 20 ms exposure to 1519 lines: 20198 us.
TEST(SonyBoards, FramesComeAtThePaceTheModelPrograms) {
  CmosCamera cam(0x117E);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(100195u, FrameTimeAt(cam, 0, 100000));
  EXPECT_EQ(20198u, FrameTimeAt(cam, 0, 20000));
}

}  // namespace board_test
}  // namespace vantrel::test
