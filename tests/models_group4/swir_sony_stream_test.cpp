// The short-wave-infrared Sony-sensor cameras (2048 x 1536 and 2560 x 2048) read several
// regions of their sensor in one frame: the frame is the regions' enclosing
// rectangle, the scene inside each region and nothing between them. The
// later boards' overclock runs the sensor faster for 8-bit samples (95.7825
// or 86.13 MHz), so its frames come faster: the simulated sensor's frame
// time follows.
#include "models_group4/swir_sony_frames.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace swir_sony_stream_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

class SwirSonyRegions : public ::testing::TestWithParam<uint16_t> {};

TEST_P(SwirSonyRegions, OneFrameCarriesEveryRegion) { ExpectEveryRegionInOneFrame(GetParam()); }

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
  ExpectPaceAtFastest(cam, p.plain);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, 1));
  ExpectPaceAtFastest(cam, p.overclocked);
  // (Not streaming, the camera object leaves the switch to the next start;
  // the model's switch is called here.)
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW12);
  ExpectPaceAtFastest(cam, p.wide);
}

// MTR3SWIR03150KMA: 742,500,000 / (1628 x 490) = 930; at 95.7825 MHz
// 957,825,000 / (1628 x 490) = 1200; wide samples' line 800.
// MTR3CMOS05240KMA: 742,500,000 / (2140 x 550) = 630; at 86.13 MHz
// 861,300,000 / (2140 x 550) = 731; wide samples' line 964.
INSTANTIATE_TEST_SUITE_P(Boards, SwirSonyPace,
                         ::testing::Values(Pace{0x1562, 930, 1200, 742500000 / (1628 * 800)},
                                           Pace{0x1535, 630, 731, 742500000 / (2140 * 964)}));

}  // namespace swir_sony_stream_test
}  // namespace vantrel::test
