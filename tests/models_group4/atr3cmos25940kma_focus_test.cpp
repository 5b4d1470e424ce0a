// ATR3CMOS25940KMA's frames end in the short focus trailer: the basic
// trailer's frame number and tick counter (180 MHz) with the board's
// luminance and focus value before them, for the camera object's lens; so
// do those of ATR3CMOS61040KMA, the design's second camera.
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos25940kma_focus_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

TEST(Atr3cmos25940kmaFocus, FramesCarryFocusValueAndLuminance) {
  // Each camera binned 3, its smallest frames.
  const struct {
    uint16_t product;
    uint32_t width;
  } cameras[] = {{0x1529, 2064}, {0x152D, 3184}};
  for (const auto& [product, width] : cameras) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product, [](VsimConfig& c) {
      c.unpaced = 1;
      c.focusValue = 0x123456789ull;
      c.luminance = 2345;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

    EXPECT_EQ(width, info.width);
    EXPECT_EQ(0x83u, info.flag & 0x83u);
    EXPECT_EQ(0x123456789ull, info.fv);
    EXPECT_EQ(2345u, info.lum);
    // The simulator counts 10^6 ticks a frame.
    EXPECT_EQ(static_cast<uint64_t>(info.seq * 1000000.0 / 180.0), info.timestamp);
  }
}

}  // namespace atr3cmos25940kma_focus_test
}  // namespace vantrel::test
