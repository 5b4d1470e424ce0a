// What the frame tests of the short-wave-infrared Sony-sensor cameras share:
// several regions of the sensor read in one frame, and the simulated
// sensor's frame time at the camera's fastest precise rate.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {

// Three regions of 128 x 16, one every 48 rows from column 64 (the last one
// ending at row 112): a frame of 128 x 112, the scene inside each region
// and nothing between them.
inline void ExpectEveryRegionInOneFrame(uint16_t product) {
  CmosCamera cam(product, [](VsimConfig& c) { c.unpaced = 1; });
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

// The camera's fastest precise rate is `wanted`, and at it (exposure 1 ms)
// the simulated sensor takes one period a frame, within 1 %.
inline void ExpectPaceAtFastest(CmosCamera& cam, int32_t wanted) {
  const auto fastest = static_cast<int32_t>(cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(wanted, fastest);
  EXPECT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, fastest));
  EXPECT_LE(0, Nerilux_put_ExpoTime(cam.handle, 1000));
  const uint64_t period = 10000000u / static_cast<uint32_t>(fastest > 0 ? fastest : 1);
  const uint64_t frame = vsim_frame_time_us(cam.id);
  EXPECT_GE(frame, period - period / 100);
  EXPECT_LE(frame, period + period / 100);
}

// The fastest precise rate of `product`'s whole window after a bandwidth
// step, at the sensor's clock (`slow`) and overclocked (`fast`), and the
// frame time the simulated sensor takes at each.
inline void ExpectOverclockedPace(uint16_t product, int32_t slow, int32_t fast) {
  CmosCamera cam(product);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, true));
  ExpectPaceAtFastest(cam, slow);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, 1));
  ExpectPaceAtFastest(cam, fast);
}

}  // namespace vantrel::test
