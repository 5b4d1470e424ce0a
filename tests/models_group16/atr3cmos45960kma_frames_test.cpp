// ATR3CMOS45960KMA's frames on the simulated board: a software trigger
// restarts the stream for one frame, which the read stops again, and the
// frame number its 12-byte trailer carries is the board's; past 65,535
// lines of exposure the sensor counts its frame in thousands of lines, so
// the board's frame time follows the exposure in those units, on the
// simulator's clock.
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos45960kma_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x12D1, kUsb2 = 0x12D2;

// The frames the simulated board has sent so far.
uint32_t FramesSent(const CmosCamera& cam) { return vsim_frame_times(cam.id, nullptr, 0); }

// The camera binned by 3 (1360 x 720) streaming into pull mode with 1 s
// of exposure, so that a frame leaves a second after the last on the
// simulator's clock (which only the library's own waits advance): the
// first frame pulled in video mode, then switched to software trigger
// between two frames.
struct TriggeredCamera {
  explicit TriggeredCamera(uint16_t product) : cam(product) {
    if (!cam.handle) return;
    EXPECT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
    EXPECT_LE(0, Nerilux_put_AutoExpoEnable(cam.handle, 0));
    EXPECT_LE(0, Nerilux_put_ExpoTime(cam.handle, 1000000));
    EXPECT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    EXPECT_TRUE(images.WaitForOne());
    Drain(nullptr);
    EXPECT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  }
  ~TriggeredCamera() {
    if (cam.handle) Nerilux_Stop(cam.handle);
  }
  // The images that arrived, each pulled; the last one's record.
  uint32_t Drain(NxFrameInfoV4* last) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    uint32_t pulled = 0;
    NxFrameInfoV4 info{};
    std::vector<uint8_t> image(1360 * 720);
    while (Nerilux_PullImageV4(cam.handle, image.data(), 0, 8, 0, &info) == S_OK) {
      ++pulled;
      if (last) *last = info;
    }
    return pulled;
  }

  CmosCamera cam;
  ImageEvents images;
};

TEST(Atr3cmos45960kmaFrames, SoftwareTriggerDeliversOneFrameAndStopsTheStream) {
  TriggeredCamera t(kUsb3);
  ASSERT_NE(nullptr, t.cam.handle);
  EXPECT_EQ(0u, t.Drain(nullptr)) << "the switch stops the stream";
  const uint32_t before = FramesSent(t.cam);
  {
    std::lock_guard<std::mutex> lock(t.images.mutex);
    t.images.count = 0;
  }
  ASSERT_LE(0, Nerilux_Trigger(t.cam.handle, 1));
  ASSERT_TRUE(t.images.WaitForOne());
  NxFrameInfoV4 info{};
  EXPECT_EQ(1u, t.Drain(&info));
  EXPECT_EQ(before + 1, FramesSent(t.cam));
  EXPECT_EQ(1, vsim_board_paused(t.cam.id)) << "the read stops the stream";
  EXPECT_EQ(1360u, info.width);
  EXPECT_EQ(720u, info.height);
  // The board counts its frames from 0: the frame number in the trailer's
  // last four bytes is the count before this frame.
  EXPECT_EQ(0x3u, info.flag & 0x3u);
  EXPECT_EQ(before, info.seq);
  // Nothing more until the next trigger.
  EXPECT_EQ(0u, t.Drain(nullptr));
  EXPECT_EQ(before + 1, FramesSent(t.cam));
}

// The frame time the board runs at for an exposure, at 1/60 us lines of
// 1920 (USB 2.0, 1360 x 720, speed 1, 8 bits): below 65,536 lines the frame
// is the lines + 8 (but at most 0xFFFF), past them the lines / 1000
// thousands of lines.
TEST(Atr3cmos45960kmaFrames, LongExposureCountsTheFrameInThousandsOfLines) {
  struct Case {
    uint32_t micros;
    uint64_t frameUs;  // frame lines x 1920 / 60
  };
  const Case cases[] = {
      // 31,250 lines: 31,258.
      {1000000, 31258ull * 32},
      // 65,535 lines: 0xFFFF.
      {2097120, 65535ull * 32},
      // 65,536 lines: 65 thousand, the frame shorter than the exposure.
      {2097152, 65000ull * 32},
      // 156,250 lines: 156 thousand.
      {5000000, 156000ull * 32},
  };
  CmosCamera cam(kUsb2);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
  ASSERT_LE(0, Nerilux_put_Speed(cam.handle, 1));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.micros);
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    EXPECT_EQ(c.frameUs, vsim_frame_time_us(cam.id));
  }
  cam.Api()->StopCamera();
}

}  // namespace atr3cmos45960kma_frames_test
}  // namespace vantrel::test
