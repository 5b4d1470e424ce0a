// ITCMOS01740KPA's frame time stamps: the trailer's tick counter runs at
// 110 MHz on boards from FPGA version 0x0103 and at 100 MHz before it. The
// simulated board counts 10 ms of its clock a frame, so a frame's time stamp
// is its number times 10,000 us only when the camera divides by its board's
// clock.
#include <chrono>
#include <mutex>
#include <vector>

#include "models_cmos/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUsb3 = 0x150D;

uint16_t g_version = 0;
void Version(VsimConfig& config) { config.versionWord = g_version; }

TEST(Itcmos01740kpaFrames, TimeStampsFollowTheBoardsTickClock) {
  for (const uint16_t version : {uint16_t{0x0102}, uint16_t{0x0103}}) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << version);
    g_version = version;
    CmosCamera cam(kUsb3, Version);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 256, 32));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    // The first frame counts 0 ticks whatever the clock: a later one tells.
    std::vector<uint8_t> pixels(256 * 32);
    NxFrameInfoV4 info{};
    for (uint32_t n = 1; n <= 4 && info.seq == 0; ++n) {
      {
        std::unique_lock<std::mutex> lock(images.mutex);
        ASSERT_TRUE(images.changed.wait_for(lock, std::chrono::seconds(20), [&] { return images.count >= n; }));
      }
      ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
    }
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    ASSERT_GT(info.seq, 0u);
    EXPECT_EQ(256u, info.width);
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
  }
}

}  // namespace
}  // namespace vantrel::test
