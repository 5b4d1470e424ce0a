// The colour cameras of the 8176 x 5616 sensor on the simulated board: a
// still is one frame, as a live frame is, on every one of them.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace colour_8176_board_test {

constexpr uint32_t kWidth = 512, kHeight = 64;
constexpr uint32_t kCropMode = 7;  // cut by the board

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

class Colour8176Board : public ::testing::TestWithParam<uint16_t> {};

TEST_P(Colour8176Board, AStillIsOneFrame) {
  CmosCamera cam(GetParam(), [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, kCropMode));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(kCropMode));
  const RECT window{0, 0, kWidth, kHeight};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&window));

  const uint32_t before = vsim_frame_times(cam.id, nullptr, 0);
  Frame live(false);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&live.buffer, kWidth, kHeight, nullptr));
  Frame still(true);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&still.buffer, kWidth, kHeight, nullptr));
  EXPECT_EQ(before + 2, vsim_frame_times(cam.id, nullptr, 0));
  EXPECT_EQ(live.buffer.info.seq + 1, still.buffer.info.seq);
}

INSTANTIATE_TEST_SUITE_P(Cameras, Colour8176Board, ::testing::Values(0x1300, 0x1322, 0x138E));

}  // namespace colour_8176_board_test
}  // namespace vantrel::test
