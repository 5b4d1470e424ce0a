// The short-wave-infrared 2048 x 1536 Sony-sensor cameras read several
// regions of their sensor in one frame: the frame is the regions' enclosing
// rectangle, the scene inside each region and nothing between them.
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

INSTANTIATE_TEST_SUITE_P(Boards, SwirSonyRegions, ::testing::Values(uint16_t{0x155E}, uint16_t{0x1562}));

}  // namespace
}  // namespace vantrel::test
