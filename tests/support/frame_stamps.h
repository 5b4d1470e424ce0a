// The trailer's time stamp of a camera's frame: a 256 x 32 region streamed
// raw until a frame after the first (which counts 0 ticks whatever the
// clock) arrives. The simulated board counts 10 ms of its tick clock a
// frame, so a frame's stamp is its number times 10,000 us only when the
// camera divides by the clock its board counts.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "support/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {

// The frame record of the first frame numbered above 0 (all zero when none
// came).
inline void PullLaterFrame(CmosCamera& cam, NxFrameInfoV4* info) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 256, 32));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  std::vector<uint8_t> pixels(256 * 32);
  *info = NxFrameInfoV4{};
  for (uint32_t n = 1; n <= 4 && info->seq == 0; ++n) {
    {
      std::unique_lock<std::mutex> lock(images.mutex);
      ASSERT_TRUE(images.changed.wait_for(lock, std::chrono::seconds(20), [&] { return images.count >= n; }));
    }
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, info));
  }
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// A later frame of `product` on a board of FPGA version `version` (0: the
// product's own), overclocked when `overclock` is 1 (-1: as it opens): its
// number times 10,000 us is its stamp when the camera divides by the clock
// that board counts.
inline void ExpectStampsAtVersion(uint16_t product, uint16_t version, int overclock = -1) {
  static uint16_t asked = 0;
  asked = version;
  CmosCamera cam(product, [](VsimConfig& config) {
    if (asked) config.versionWord = asked;
  });
  if (overclock >= 0) {
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_OVERCLOCK, overclock));
  }
  NxFrameInfoV4 info{};
  PullLaterFrame(cam, &info);
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  ASSERT_GT(info.seq, 0u);
  EXPECT_EQ(256u, info.width);
  EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
}

}  // namespace vantrel::test
