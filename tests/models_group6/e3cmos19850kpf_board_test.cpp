// E3CMOS19850KPF on the simulated board: its frame read (a live frame is
// one read; a still reads two frames and delivers the second, its frame
// number one past the first's, and a still whose second read fails returns
// that failure) and its focus drive.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace e3cmos19850kpf_board_test {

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

TEST(E3cmos19850kpfBoard, AStillKeepsTheSecondFrame) {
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

// Focus 0 steps the drive down, 1 up; any other value is a pulse and no
// step. A step whose write fails is no step, and the move says so.
TEST(E3cmos19850kpfBoard, TheFocusDriveStepsAndPulses) {
  CmosCamera cam(kKpf, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  const struct {
    int32_t value;
    int32_t position;
    uint32_t pulses;
  } moves[] = {{0, -1, 0}, {0, -2, 0}, {1, -1, 0}, {2, -1, 1}, {1, 0, 1}, {7, 0, 2}};
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << "focus " << m.value);
    ASSERT_EQ(S_OK, cam.Dev().SetFocusPos(m.value));
    int32_t position = 99;
    uint32_t pulses = 99;
    ASSERT_EQ(1, vsim_focus_steps(cam.id, &position, &pulses));
    EXPECT_EQ(m.position, position);
    EXPECT_EQ(m.pulses, pulses);
  }
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0xC000, 1));
  EXPECT_GT(0, cam.Dev().SetFocusPos(1));
  int32_t position = 99;
  ASSERT_EQ(1, vsim_focus_steps(cam.id, &position, nullptr));
  EXPECT_EQ(0, position);
}

}  // namespace e3cmos19850kpf_board_test
}  // namespace vantrel::test
