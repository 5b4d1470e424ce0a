// Frame reads through CUsb::UsbGrabFrame from simulated cameras: whole frames
// in blocks, the zero-length read after a frame that fills its last block,
// time-outs, the stop event, and a device that goes away.
#include <atomic>
#include <chrono>
#include <thread>

#include "usb_camera.h"

namespace vantrel::test {
namespace frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

using Clock = std::chrono::steady_clock;
constexpr uint32_t kSlots = 4;

struct Streaming {
  SimDevice device;
  UsbCamera<CSonyCmos> cam;
  Event stop{true, false};
  std::vector<uint8_t> frame;

  Streaming(uint16_t product, uint16_t width, uint16_t height, uint32_t intervalMs = 0, bool kernelDriver = false)
      : device(product, kernelDriver),
        cam(ModelOf(product), (Prepare(width, height, intervalMs), device.Id()).c_str(), kSlots,
            device.config.frameEndpoint) {}
  void Prepare(uint16_t width, uint16_t height, uint32_t intervalMs) {
    device.Window(width, height);
    device.config.frameIntervalMs = intervalMs;
    device.Add();
  }
  uint32_t FrameBytes() const { return vsim_frame_bytes(device.id); }
  int Grab(uint32_t timeoutMs = 2000) {
    frame.assign(FrameBytes(), 0xEE);
    return cam.UsbGrabFrame(frame.data(), &stop, FrameBytes(), timeoutMs, 0, nullptr);
  }
  std::vector<uint8_t> Expected(uint32_t number) const {
    std::vector<uint8_t> out(FrameBytes());
    vsim_render_frame(device.id, number, out.data(), static_cast<uint32_t>(out.size()));
    return out;
  }
};

// 0x132A reads blocks of 262144 bytes.
TEST(UsbFrames, ConsecutiveFramesArriveWholeWhateverTheirLastBlock) {
  const struct {
    const char* what;
    uint16_t width, height;
    uint32_t dataBlocks;
  } cases[] = {
      {"exact multiple: one more zero-length read", 1024, 1024, 4},
      {"one full block exactly", 512, 512, 1},
      {"short last block", 1000, 1000, 4},
      {"less than one block", 300, 200, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Streaming s(0x132A, c.width, c.height);
    ASSERT_EQ(262144u, s.cam.blockSize);
    ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
    for (uint32_t n = 0; n < 3; ++n) {
      SCOPED_TRACE(n);
      ASSERT_EQ(1, s.Grab());
      EXPECT_TRUE(s.frame == s.Expected(n)) << "frame " << n << " differs";
    }
    EXPECT_EQ(0u, s.cam.badBlocks);
    EXPECT_EQ(0u, s.cam.blockRetries);
    EXPECT_EQ(3 * c.dataBlocks, s.cam.blocksReceived);
    EXPECT_EQ(0u, vsim_pending_reads(s.device.id));
  }
}

TEST(UsbFrames, TimeOutGivesNoPacketInVideoModeAndNoFrameInTriggerMode) {
  const struct {
    uint8_t triggerMode;
    int expected;
  } cases[] = {{0, -3}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.triggerMode));
    Streaming s(0x132A, 1024, 1024, 10000);  // the device holds its frame for 10 s
    ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
    s.cam.noPacketTimeout = 100;
    s.cam.triggerMode = c.triggerMode;
    const auto start = Clock::now();
    EXPECT_EQ(c.expected, s.Grab(150));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(0u, vsim_pending_reads(s.device.id));
  }
}

// The stop event comes from another thread while the reads wait; every read
// is back before the call returns, so the next frame starts clean.
TEST(UsbFrames, StopEndsTheWaitAndTheNextFrameStartsClean) {
  Streaming s(0x132A, 1024, 1024, 2000);  // the device holds each frame for 2 s
  ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    s.stop.Set();
  });
  const auto start = Clock::now();
  EXPECT_EQ(0, s.Grab(5000));
  stopper.join();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(0u, vsim_pending_reads(s.device.id));
  s.stop.Reset();
  ASSERT_EQ(1, s.Grab(5000));
  EXPECT_TRUE(s.frame == s.Expected(0));
  EXPECT_EQ(0u, s.cam.badBlocks);
}

// Control traffic from the host's thread while the grab thread reads.
TEST(UsbFrames, RegisterWritesFromAnotherThreadDoNotDisturbFrames) {
  Streaming s(0x132A, 1024, 1024);
  ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
  std::atomic<bool> done{false};
  std::atomic<uint32_t> failures{0};
  std::thread host([&] {
    for (uint16_t v = 0; !done.load(); ++v)
      if (s.cam.bWriteReg(0xE100, v) != 0) ++failures;
  });
  for (uint32_t n = 0; n < 4; ++n) {
    ASSERT_EQ(1, s.Grab());
    EXPECT_TRUE(s.frame == s.Expected(n));
  }
  done = true;
  host.join();
  EXPECT_EQ(0u, failures.load());
  EXPECT_EQ(0u, s.cam.badBlocks);
}

// A block that comes short restarts the frame with the reads still in
// flight as its first blocks (four requests, five blocks a frame: the order
// of the reads wraps), until the blocks line up with a frame again; the
// frames after it arrive whole.
TEST(UsbFrames, AShortBlockRestartsTheFrameUntilItsBlocksLineUp) {
  Streaming s(0x132A, 1024, 1024);
  ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
  ASSERT_TRUE(vsim_fault(s.device.id, VSIM_FAULT_BLOCK_LENGTH, 1, 100));
  EXPECT_EQ(1, s.Grab());
  EXPECT_GE(s.cam.badBlocks, 1u);
  EXPECT_EQ(s.cam.badBlocks, s.cam.blockRetries) << "every bad block restarted the frame";
  EXPECT_EQ(0u, s.cam.readsGivenUp);
  for (uint32_t n = 0; n < 3; ++n) {
    ASSERT_EQ(1, s.Grab());
    EXPECT_TRUE(s.frame == s.Expected(n)) << "frame " << n << " differs";
  }
  EXPECT_EQ(0u, vsim_pending_reads(s.device.id));
}

TEST(UsbFrames, DeviceRemovedWhileReadingIsSeenAsGone) {
  const struct {
    const char* what;
    uint16_t product;
    bool kernelDriver;
  } cases[] = {{"winusb", 0x132A, false}, {"kernel driver", 0x117F, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Streaming s(c.product, 1024, 1024, 0, c.kernelDriver);
    ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
    ASSERT_EQ(c.kernelDriver ? 1 : 0, s.cam.kernelDriver);
    ASSERT_EQ(1, s.Grab());
    ASSERT_TRUE(vsim_fault(s.device.id, VSIM_FAULT_UNPLUG_AFTER, 2, 0));
    EXPECT_EQ(-2, s.Grab());
    EXPECT_TRUE(s.cam.IsDeviceGone(0));  // the removal stays known
    EXPECT_EQ(-2, s.Grab());
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), s.cam.bWriteReg(0xE000, 1));
  }
}

TEST(UsbFrames, DeviceUnpluggedBetweenFramesIsSeenAsGone) {
  Streaming s(0x132A, 512, 512);
  ASSERT_EQ(0, s.cam.bOpenUSB(true, false));
  ASSERT_EQ(1, s.Grab());
  ASSERT_TRUE(vsim_unplug(s.device.id));
  EXPECT_EQ(-2, s.Grab());
  EXPECT_EQ(1, s.cam.deviceGone);
}

}  // namespace frames_test
}  // namespace vantrel::test
