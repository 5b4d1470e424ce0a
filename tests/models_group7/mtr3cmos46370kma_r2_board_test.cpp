// MTR3CMOS46370KMA's second board version on the simulated board: a live
// frame is one read; a still reads two frames and delivers the second, its
// frame number one past the first's, and a still whose first read times
// out returns that result without a second read.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace mtr3cmos46370kma_r2_board_test {

constexpr uint16_t kUsb3 = 0x1343;
constexpr uint32_t kWidth = 512, kHeight = 64;
constexpr uint32_t kCropMode = 7;  // 1360 x 720, cut by the board

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

struct Frame {
  explicit Frame(bool still) : memory(kWidth * kHeight + 68 + 4096) {
    buffer.buffer = buffer.data = memory.data();
    buffer.size = static_cast<uint32_t>(memory.size());
    buffer.pixelFormat = 0;  // RAW8
    if (still) buffer.info.flag |= kInfoStreamStill;
  }
  std::vector<uint8_t> memory;
  FrontBuffer buffer{};
};

uint32_t FramesSent(const CmosCamera& cam) { return vsim_frame_times(cam.id, nullptr, 0); }

TEST(Mtr3cmos46370kmaR2Board, AStillKeepsTheSecondFrame) {
  CmosCamera cam(kUsb3, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, kCropMode));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(kCropMode));
  const RECT window{0, 0, kWidth, kHeight};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&window));

  Frame live(false);
  const uint32_t before = FramesSent(cam);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&live.buffer, kWidth, kHeight, nullptr));
  EXPECT_EQ(before + 1, FramesSent(cam));
  ASSERT_NE(0u, live.buffer.info.flag & kInfoSeq);

  Frame still(true);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&still.buffer, kWidth, kHeight, nullptr));
  EXPECT_EQ(before + 3, FramesSent(cam));
  EXPECT_EQ(live.buffer.info.seq + 2, still.buffer.info.seq);

  // The still's first read times out: that is the result, and no second
  // read follows.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_BULK_TIMEOUT, 0, 1));
  Frame lost(true);
  EXPECT_GE(0, cam.Pl().ReadFrame(&lost.buffer, kWidth, kHeight, nullptr));
  EXPECT_EQ(before + 3, FramesSent(cam));
}

}  // namespace mtr3cmos46370kma_r2_board_test
}  // namespace vantrel::test
