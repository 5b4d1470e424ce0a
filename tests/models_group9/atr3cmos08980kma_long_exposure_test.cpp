// ATR3CMOS08980KMA streams an exposure of its catalogue's longest, 3600 s:
// the board paces the frame after the first by the frame length the camera
// programmed for that exposure, and the camera's frame read waits for it
// rather than giving up at a fixed deadline. The simulator's clock is moved
// on while the read waits, in coarse steps and then in steps shorter than
// the read's margin, so the hour costs no real time.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "support/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos08980kma_long_exposure_test {

constexpr uint32_t kHourUs = 3600000000u;

TEST(Atr3cmos08980kmaLongExposure, AnHourLongExposureStreamsItsFrameAfterTheHour) {
  CmosCamera cam(0x1416);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 128, 16));
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, kHourUs));
  uint32_t expo = 0;
  ASSERT_EQ(S_OK, Nerilux_get_ExpoTime(cam.handle, &expo));
  EXPECT_EQ(kHourUs, expo);

  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  std::vector<uint8_t> pixels(128 * 16 * 2);
  NxFrameInfoV4 info{};
  uint64_t firstUs = 0, secondUs = 0;
  {
    ASSERT_TRUE(images.WaitForOne());
    firstUs = vsim_clock_us();
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
    // Close to the hour by minutes, then by a second a step: well inside the
    // read's margin, so a read that waited the exposure out has the frame.
    ClockMover mover(1000, kHourUs / 1000 - 60000, 60000);
    std::unique_lock<std::mutex> lock(images.mutex);
    // A deadline for a stalled stream, not a measure of speed.
    ASSERT_TRUE(images.changed.wait_for(lock, std::chrono::seconds(60), [&] { return images.count >= 2; }));
    secondUs = vsim_clock_us();
  }
  ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
  EXPECT_EQ(128u, info.width);
  EXPECT_EQ(16u, info.height);
  EXPECT_GE(secondUs - firstUs, uint64_t{kHourUs});
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  // A read that gave up before the hour was out would be retried, and the
  // frame would still come: only the retry count tells the two apart. The
  // stop may cut the read of the next hour's frame short, which counts once.
  EXPECT_LE(cam.Impl()->grabRetry, 1u);
  EXPECT_EQ(0u, cam.Impl()->grabErr);
}

}  // namespace atr3cmos08980kma_long_exposure_test
}  // namespace vantrel::test
