// E3CMOS19850KPF's frame read on the simulated board: a live frame is one
// read; a still reads two frames and delivers the second (its frame number
// one past the first's), and a still whose second read fails returns that
// failure.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "models_cmos/cmos_camera.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kKpf = 0x14FB;
constexpr uint32_t kWidth = 256, kHeight = 32;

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

TEST(E3cmos19850kpfFrames, AStillKeepsTheSecondFrame) {
  CmosCamera cam(kKpf, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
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

  // The board is gone after one more frame: the still's first read comes,
  // its second fails and the failure is the result.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_UNPLUG_AFTER, 1, 1));
  Frame lost(true);
  EXPECT_GE(0, cam.Pl().ReadFrame(&lost.buffer, kWidth, kHeight, nullptr));
  EXPECT_EQ(before + 4, FramesSent(cam));
}

}  // namespace
}  // namespace vantrel::test
