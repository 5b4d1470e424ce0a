// The short-wave-infrared Sony-sensor cameras (2048 x 1536 and 2560 x 2048) read several
// regions of their sensor in one frame: the frame is the regions' enclosing
// rectangle, the scene inside each region and nothing between them. The
// later boards' overclock runs the sensor faster for 8-bit samples (95.7825
// or 86.13 MHz), so its frames come faster: the simulated sensor's frame
// time follows.
#include <vector>

#include "models_group2/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

class SwirSonyRegions : public ::testing::TestWithParam<uint16_t> {};

// Three regions of 128 x 16, one every 48 rows from column 64 (the last one
// ending at row 112): a frame of 128 x 112, regions at rows 0, 48 and 96.
TEST_P(SwirSonyRegions, OneFrameCarriesEveryRegion) {
  CmosCamera cam(GetParam(), [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  const uint32_t x[] = {64, 64, 64}, y[] = {0, 48, 96}, w[] = {128, 128, 128}, h[] = {16, 16, 16};
  ASSERT_EQ(S_OK, Nerilux_put_RoiN(cam.handle, x, y, w, h, 3));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_TRUE(images.WaitForOne());
  std::vector<uint8_t> frame(128 * 112);
  NxFrameInfoV4 info{};
  ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, frame.data(), 0, 8, 0, &info));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

  ASSERT_EQ(128u, info.width);
  ASSERT_EQ(112u, info.height);
  const auto rowSum = [&](uint32_t row) {
    uint32_t sum = 0;
    for (uint32_t col = 0; col < 128; ++col) sum += frame[row * 128 + col];
    return sum;
  };
  for (uint32_t row = 0; row < 112; ++row) {
    const bool inRegion = row % 48 < 16;
    if (inRegion)
      EXPECT_NE(0u, rowSum(row)) << "row " << row << " of a region is dark";
    else
      EXPECT_EQ(0u, rowSum(row)) << "row " << row << " between the regions is lit";
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SwirSonyRegions,
                         ::testing::Values(uint16_t{0x155E}, uint16_t{0x1562}, uint16_t{0x1548}, uint16_t{0x1535},
                                           uint16_t{0x1531}, uint16_t{0x1533}));

// The fastest precise rate at 74.25 MHz and with the overclock, and the
// frame time the simulated sensor takes at it (line and frame length as the
// model programmed them), then with wide samples (the sensor's own clock).
struct Pace {
  uint16_t product;
  int32_t plain, overclocked, wide;
};
class SwirSonyPace : public ::testing::TestWithParam<Pace> {};

TEST_P(SwirSonyPace, OverclockRunsTheSensorFaster) {
  const Pace& p = GetParam();
  CmosCamera cam(p.product);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  const auto paceAtFastest = [&](int32_t wanted) {
    const auto fastest = static_cast<int32_t>(cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(wanted, fastest);
    EXPECT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, fastest));
    EXPECT_LE(0, Nerilux_put_ExpoTime(cam.handle, 1000));
    const uint64_t period = 10000000u / static_cast<uint32_t>(fastest > 0 ? fastest : 1);
    const uint64_t frame = vsim_frame_time_us(cam.id);
    EXPECT_GE(frame, period - period / 100);
    EXPECT_LE(frame, period + period / 100);
  };
  paceAtFastest(p.plain);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, 1));
  paceAtFastest(p.overclocked);
  // (Not streaming, the camera object leaves the switch to the next start;
  // the model's switch is called here.)
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW12);
  paceAtFastest(p.wide);
}

// MTR3SWIR03150KMA: 742,500,000 / (1628 x 490) = 930; at 95.7825 MHz
// 957,825,000 / (1628 x 490) = 1200; wide samples' line 800.
// MTR3CMOS05240KMA: 742,500,000 / (2140 x 550) = 630; at 86.13 MHz
// 861,300,000 / (2140 x 550) = 731; wide samples' line 964.
INSTANTIATE_TEST_SUITE_P(Boards, SwirSonyPace,
                         ::testing::Values(Pace{0x1562, 930, 1200, 742500000 / (1628 * 800)},
                                           Pace{0x1535, 630, 731, 742500000 / (2140 * 964)}));

}  // namespace
}  // namespace vantrel::test
