// ATR3SWIR01310KMB's frames on the simulated board: several regions of the
// sensor in one frame, the sensor's pace at 74.25 MHz and overclocked at
// 115.0875 MHz, and the trailer's time stamps, which count the sensor's
// clock: the simulated board counts 10 ms of it a frame, so a frame's stamp
// is its number times 10,000 us only when the camera divides by the clock
// the sensor runs at.
#include "models_group4/swir_sony_frames.h"
#include "models_group9/frame_stamps.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kUsb3 = 0x13F8;

TEST(Atr3swir01310kmbFrames, OneFrameCarriesEveryRegion) { ExpectEveryRegionInOneFrame(kUsb3); }

// The fastest precise rate of the whole window after a bandwidth step (a
// line of 516 clocks, 1070 lines), at 74.25 MHz and overclocked, and the
// frame time the simulated sensor takes at it.
TEST(Atr3swir01310kmbFrames, OverclockRunsTheSensorFaster) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  // 742,500,000 / (1070 x 516) = 1344; 1,150,875,000 / (1070 x 516) = 2084.
  ExpectPaceAtFastest(cam, 1344);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, 1));
  ExpectPaceAtFastest(cam, 2084);
}

TEST(Atr3swir01310kmbFrames, TimeStampsFollowTheSensorsClock) {
  for (const int overclock : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "overclock " << overclock);
    CmosCamera cam(kUsb3);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, overclock));
    NxFrameInfoV4 info{};
    PullLaterFrame(cam, &info);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    ASSERT_GT(info.seq, 0u);
    EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
  }
}

}  // namespace
}  // namespace vantrel::test
