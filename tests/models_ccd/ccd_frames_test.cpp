// Frames of the CCD cameras: whole frames of each camera's format, the two
// fields reassembled in the order the sensor sends them, the block handler's
// limits, and the exposure a frame waits for on the simulator's clock.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "device/front_buffer.h"
#include "support/ccd_camera.h"

namespace vantrel::test {
namespace ccd_frames_test {

void Chart(VsimConfig& c) { c.scene = VSIM_SCENE_CHART; }

struct Frame {
  explicit Frame(uint32_t bytes) : memory(bytes + 4096) {
    buffer.buffer = buffer.data = memory.data();
    buffer.size = static_cast<uint32_t>(memory.size());
    buffer.pixelFormat = 0;  // RAW8
  }
  std::vector<uint8_t> memory;
  FrontBuffer buffer{};
};

// The progressive cameras' frames arrive as the scene is; the two-field
// cameras' fields (odd rows first on the wire) are put back in their rows,
// so the frame again equals the scene.
TEST(Frames, EachCameraDeliversTheSceneRowForRow) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t width, height;
  } cases[] = {{"exccd00300kma", kExccd00300kma, 640, 480},
               {"exccd00300kmc", kExccd00300kmc, 640, 480},
               {"exccd00430kma", kExccd00430kma, 748, 578},
               {"exccd00430kmb", kExccd00430kmb, 748, 578},
               {"exccd01400kpa", kExccd01400kpa, 1360, 1024}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, Chart);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    Frame frame(c.width * c.height);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, c.width, c.height, nullptr));
    std::vector<uint8_t> expected(vsim_frame_bytes(cam.id));
    ASSERT_EQ(c.width * c.height, expected.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, expected.data(), static_cast<uint32_t>(expected.size())));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), frame.memory.begin()));
    cam.Api()->StopCamera();
  }
}

// The sensor's order, read back row by row: the first line on the wire lands
// in row 1, the 289th in row 577, the 290th in row 0 and the last one in row
// 576 (the handler's rule: row = parity + 2 x line).
TEST(Frames, TwoFieldRowsTakeTheFieldsInTheirOrder) {
  CmosCamera cam(kExccd00430kma, Chart);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  Frame frame(748 * 578);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 748, 578, nullptr));
  std::vector<uint8_t> scene(748 * 578);
  ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
  // Wire line k (0-based) of field 1 is scene row 2k + 1, of field 2 row 2k.
  const auto row = [](const std::vector<uint8_t>& f, uint32_t r) { return f.begin() + r * 748; };
  for (uint32_t k : {0u, 1u, 288u}) {
    EXPECT_TRUE(std::equal(row(scene, 2 * k + 1), row(scene, 2 * k + 2), row(frame.memory, 2 * k + 1))) << k;
    EXPECT_TRUE(std::equal(row(scene, 2 * k), row(scene, 2 * k + 1), row(frame.memory, 2 * k))) << k;
  }
  EXPECT_FALSE(std::equal(row(scene, 0), row(scene, 1), row(scene, 577)));  // the rows differ in the scene
}

// An asked-for block size that is not whole lines is rounded down to whole
// lines, so every copy stays inside the block and the frame.
TEST(Frames, BlockSizeStaysWholeLines) {
  const struct {
    uint16_t pid;
    const char* params;
    uint32_t block;
  } cases[] = {{kExccd00430kma, "", 95744},
               {kExccd00430kma, ";usbblocksize=50", 47872 / 748 * 748},
               {kExccd00430kpa, ";usbblocksize=33", (95744 * 33 / 100 + 511) / 512 * 512 / 748 * 748},
               {kExccd00430kpc, ";usbblocksize=50", 47872 / 1496 * 1496}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params);
    ParamCamera cam(c.pid, c.params, Chart);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(c.block, cam.Impl()->usb->blockSize);
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    Frame frame(748 * 578);
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame.buffer, 748, c.pid == kExccd00430kma ? 578 : 576, nullptr));
    std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    if (c.pid == kExccd00430kma) {
      EXPECT_TRUE(std::equal(scene.begin(), scene.end(), frame.memory.begin()));
    }
    EXPECT_TRUE(std::all_of(frame.memory.begin() + scene.size(), frame.memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
  }
}

// A block of the wrong length is refused and the fields start again; the
// read gives up on the frame once its retries are spent.
TEST(Frames, ShortBlockIsRefused) {
  CmosCamera cam(kExccd00430kpa, Chart);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const uint32_t badBefore = cam.Dev().badBlocks;
  vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, 100, 1);
  Frame frame(748 * 576);
  cam.Pl().ReadFrame(&frame.buffer, 748, 576, nullptr);
  EXPECT_GT(cam.Dev().badBlocks, badBefore);
}

// A one-hour exposure: the board holds the frame for the hour on the
// simulator's clock, which the test moves on; the library's read waits for
// it (its time-out is the hour and three seconds, on the same clock) and
// takes it. The real time spent is the mover's steps and the frame's
// transfer, a fraction of a second on a quiet machine and more on a loaded
// one; the bound only tells a wait on the real clock (an hour) apart.
TEST(Frames, OneHourExposureCompletesOnTheVirtualClock) {
  CmosCamera cam(kExccd00430kma, Chart);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(3600000000u));
  const auto start = std::chrono::steady_clock::now();
  Frame frame(748 * 578);
  const uint64_t virtualStart = vsim_clock_us();
  int got = 0;
  {
    // Ten minutes a step, then finely up to a second past the hour.
    ClockMover mover(100, 3590 * 1000, 10 * 60 * 1000, 3601 * 1000);
    got = cam.Pl().ReadFrame(&frame.buffer, 748, 578, nullptr);
  }
  EXPECT_EQ(1, got);
  EXPECT_GE(vsim_clock_us() - virtualStart, 3600ull * 1000000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
}

// The board's frame gate: Trigger(n) lets n frames through and holds the
// stream after them. A read held at the gate gives up after its time-out
// (the longest exposure and three seconds), counted on the simulator's
// clock; the gate opened without end lets frames through again.
TEST(Frames, TheFrameGateLetsCountedFramesThrough) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t width, height;
  } cases[] = {{"exccd00300kmb", kExccd00300kmb, 640, 480},     // gate in FPGA register 0x000A
               {"exccd00430kmb", kExccd00430kmb, 748, 578},     // two fields
               {"exccd01400kpa", kExccd01400kpa, 1360, 1024}};  // gate in 0x000D
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, Chart);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    Frame frame(c.width * c.height);
    const auto read = [&] { return cam.Pl().ReadFrame(&frame.buffer, c.width, c.height, nullptr); };
    ASSERT_EQ(S_OK, cam.Dev().Trigger(2));
    EXPECT_EQ(1, read());
    EXPECT_EQ(1, read());
    const auto start = std::chrono::steady_clock::now();
    const uint64_t virtualStart = vsim_clock_us();
    const uint64_t timeoutMs = cam.Pl().expoMax / 1000 + 3000;
    {
      ClockMover mover(10 * 60 * 1000);
      EXPECT_EQ(0, read());
    }
    EXPECT_GE(vsim_clock_us() - virtualStart, timeoutMs * 1000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
    EXPECT_EQ(1, read());
    EXPECT_EQ(1, read());
    cam.Api()->StopCamera();
  }
}

// The stop closes the gate: the frames stop until the next start opens it.
TEST(Frames, TheStopClosesTheFrameGate) {
  CmosCamera cam(kExccd00300kmb, Chart);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  Frame frame(640 * 480);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 640, 480, nullptr));
  cam.Api()->StopCamera();
  {
    ClockMover mover(10 * 60 * 1000);
    EXPECT_EQ(0, cam.Pl().ReadFrame(&frame.buffer, 640, 480, nullptr));
  }
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  EXPECT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 640, 480, nullptr));
}

}  // namespace ccd_frames_test
}  // namespace vantrel::test
