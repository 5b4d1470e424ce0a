// ATR3CMOS11590KPC's software trigger on its old board generation (FPGA
// version word below 0x0303), which has no trigger hardware: the trigger
// restarts the stream through the whole start-up, and the read of the frame
// that follows stops it again (the depth register, the stream stopped, the
// FIFO reset). The simulated board sends nothing from a stop until the
// sensor's next start-up, so each trigger yields exactly one frame, numbered
// as the board numbered it. Below that version the sensor times the frames.
#include <vector>

#include "device/front_buffer.h"
#include "support/after_read.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kpc_trigger_test {

constexpr uint16_t kFast = 0x1318;
constexpr uint32_t kW = 1360, kH = 720;  // the 3 x 3 binned mode

void OldBoard(VsimConfig& config) { config.versionWord = 0x0302; }

TEST(Atr3cmos11590kpcTrigger, OldBoardSoftwareTriggerYieldsOneFrameAndStops) {
  using Reads = std::vector<std::pair<char, uint16_t>>;
  CmosCamera cam(kFast, OldBoard);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
  std::vector<uint8_t> memory(kW * kH + 68 + 4096);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  frame.pixelFormat = 0;  // RAW8

  // The old board's frames are timed by the sensor's own line (0x3084) and
  // frame (0x30A9) in clocks of 60 MHz.
  const auto sensor = [&cam](uint16_t reg, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
      uint16_t b = 0;
      EXPECT_EQ(1, vsim_register(cam.id, static_cast<uint16_t>(reg + i), &b));
      v |= uint32_t{b & 0xFFu} << (8 * i);
    }
    return v;
  };
  EXPECT_EQ(uint64_t{sensor(0x3084, 2)} * sensor(0x30A9, 3) / 60, vsim_frame_time_us(cam.id));
  EXPECT_NE(0u, vsim_frame_time_us(cam.id));

  // Video mode streams; its read leaves the stream alone.
  cam.Clear();
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
  EXPECT_TRUE(afterread::AfterRead(cam).empty());

  // Software-trigger mode stops the stream until a trigger.
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  EXPECT_EQ(1, vsim_board_paused(cam.id));
  for (int trigger = 0; trigger < 2; ++trigger) {
    SCOPED_TRACE(trigger);
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(0, vsim_board_paused(cam.id));
    cam.Clear();
    frame.info = {};
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
    EXPECT_EQ(0x3u, frame.info.flag & 0x3u);
    EXPECT_EQ(vsim_frame_times(cam.id, nullptr, 0) - 1, frame.info.seq);
    EXPECT_EQ((Reads{{'D', 0}, {'I', 0}, {'R', 0}}), afterread::AfterRead(cam));
    EXPECT_EQ(1, vsim_board_paused(cam.id));
  }
  cam.Api()->StopCamera();
}

}  // namespace atr3cmos11590kpc_trigger_test
}  // namespace vantrel::test::cases
