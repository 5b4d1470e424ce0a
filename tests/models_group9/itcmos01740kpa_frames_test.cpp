// ITCMOS01740KPA's frame time stamps: the trailer's tick counter runs at
// 110 MHz on boards from FPGA version 0x0103 and at 100 MHz before it. The
// simulated board counts 10 ms of its clock a frame, so a frame's time stamp
// is its number times 10,000 us only when the camera divides by its board's
// clock.
#include "models_group9/frame_stamps.h"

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
    NxFrameInfoV4 info{};
    PullLaterFrame(cam, &info);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    ASSERT_GT(info.seq, 0u);
    EXPECT_EQ(256u, info.width);
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
  }
}

}  // namespace
}  // namespace vantrel::test
