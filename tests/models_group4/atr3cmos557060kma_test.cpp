// ATR3CMOS557060KMA's frames through the library: the simulated sensor
// sends each frame as half-row units in four passes over the window's rows,
// interleaved and reversed (pixel x of row r is (x + 3 r) & 0xFF); the
// camera hands out the rows in pixel order with the frame number and time
// stamp of the trailer that follows the units. A frame in which a block
// came short is not handed out. Samples wider than the sensor's 8 bits are
// refused.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos557060kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x15B6;
constexpr uint32_t kWidth = 27200;

// A window: its columns and rows (0 rows: the whole frame).
struct Window {
  uint32_t left, top, width, rows;
  uint32_t Height() const { return rows ? rows : 20480; }
};

// The first row of the frame that differs from the known image ("" when
// none does): row r of a window from column `left` is the bytes left + 3r,
// left + 3r + 1, ... (mod 256), compared a row at a time against a run of
// 0, 1, 2, ... (mod 256) from there.
std::string FirstWrongRow(const std::vector<uint8_t>& pixels, const Window& w) {
  std::vector<uint8_t> run(kWidth + 256);
  for (size_t i = 0; i < run.size(); ++i) run[i] = static_cast<uint8_t>(i);
  for (uint32_t r = 0; r < w.Height(); ++r)
    if (std::memcmp(pixels.data() + size_t{r} * w.width, run.data() + (w.left + 3 * r) % 256, w.width) != 0)
      return "row " + std::to_string(r);
  return "";
}

// Streams the window in raw mode and pulls one frame.
void PullRaw(CmosCamera& cam, const Window& w, std::vector<uint8_t>& pixels, NxFrameInfoV4& info) {
  pixels.assign(size_t{w.width} * w.Height(), 0);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  if (w.rows) {
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, w.left, w.top, w.width, w.rows));
  }
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  // The whole 557 MB frame takes some 20 s of one core under AddressSanitizer,
  // longer on a loaded machine: its deadline only catches a stalled stream.
  ASSERT_TRUE(images.WaitForOne(std::chrono::seconds(w.rows ? 20 : 180)));
  EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// Under ThreadSanitizer the whole frame's 557 MB of copies take the stream
// past its deadline; the window drives the same threads.
#if defined(__SANITIZE_THREAD__)
constexpr bool kWholeFrame = false;
#else
constexpr bool kWholeFrame = true;
#endif

TEST(Atr3cmos557060kmaFrames, WindowsAndTheWholeFrameArriveInPixelOrderWithTheirTrailer) {
  // 128 rows from row 100: four passes of 64 half rows each; 64 rows of
  // 3200 columns from column 1600, cut from the whole rows the board sends;
  // then the whole 557 MB frame, the camera's one full-size stream, in raw
  // mode so that no pixel work but the reordering is paid for.
  const Window cases[] = {{0, 100, kWidth, 128}, {1600, 32, 3200, 64}, {0, 0, kWidth, 0}};
  for (const Window& w : cases) {
    if (w.rows == 0 && !kWholeFrame) continue;
    SCOPED_TRACE(testing::Message() << w.width << " x " << w.Height());
    CmosCamera cam(kUsb3, [](VsimConfig& config) { config.unpaced = 1; });
    ASSERT_NE(nullptr, cam.handle);
    std::vector<uint8_t> pixels;
    NxFrameInfoV4 info{};
    PullRaw(cam, w, pixels, info);
    EXPECT_EQ(w.width, info.width);
    EXPECT_EQ(w.Height(), info.height);
    EXPECT_EQ("", FirstWrongRow(pixels, w));
    // The trailer read where the units end: the tick counter runs at 100
    // MHz and the simulator counts 10^6 ticks a frame.
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
  }
}

TEST(Atr3cmos557060kmaFrames, AFrameWithAShortBlockIsNotHandedOut) {
  CmosCamera cam(kUsb3, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  // The first frame's first block comes 100 bytes short: that frame is
  // given up, and the next whole one arrives intact.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, 100, 1));
  std::vector<uint8_t> pixels;
  NxFrameInfoV4 info{};
  const Window w = {0, 0, kWidth, 64};
  PullRaw(cam, w, pixels, info);
  EXPECT_EQ("", FirstWrongRow(pixels, w));
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  EXPECT_NE(0u, info.seq);
}

// Free run: the board sends a frame every period it counts, 50 clocks a
// microsecond of exposure on top of 51,000,020 at 50 MHz; 2 ms of exposure
// is 51,100,020 clocks, 1,022,000 us, on the simulator's clock.
TEST(Atr3cmos557060kmaFrames, FramesLeaveAtTheBoardsPeriod) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);  // no buffers for processed frames
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, kWidth, 32));
  ASSERT_EQ(S_OK, Nerilux_put_AutoExpoEnable(cam.handle, 0));
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 2000));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  const uint32_t before = vsim_frame_times(cam.id, nullptr, 0);
  // A deadline for a stalled stream, not a measure of speed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (vsim_frame_times(cam.id, nullptr, 0) < before + 4 && std::chrono::steady_clock::now() < end) {
    if (const uint64_t us = vsim_frame_wait_us(cam.id))
      vsim_clock_advance(static_cast<uint32_t>((us + 999) / 1000));
    else
      std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  EXPECT_EQ(1022000u, vsim_frame_time_us(cam.id));
  uint64_t due[3] = {};
  ASSERT_EQ(3u, std::min(3u, vsim_frame_times(cam.id, due, 3)));
  EXPECT_GE(due[2] - due[1], 1022000u);
  EXPECT_GE(due[1] - due[0], 1022000u);
}

TEST(Atr3cmos557060kmaFrames, RefusesSamplesWiderThanTheSensors) {
  CmosCamera cam(kUsb3, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW10), 0);
  ImageEvents images;
  EXPECT_EQ(E_NOTIMPL, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
}

}  // namespace atr3cmos557060kma_test
}  // namespace vantrel::test
