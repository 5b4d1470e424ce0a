// Frames of ATR3CMOS19850KMD and ATR3CMOS19850KPD on the simulated board,
// binned by 3 (1824 x 1216): the first board revision reads 20 bytes more
// with each frame and decodes nothing, the fourth keeps its 68-byte trailer
// and decodes it. On the first revision a single triggered frame of 6 s
// takes the sensor's long readout on the simulator's clock and arrives
// whole; the next short frame ends the readout.
#include <vector>

#include "device/front_buffer.h"
#include "support/after_read.h"

namespace vantrel::test::cases {
namespace atr3cmos19850kmd_frames_test {

constexpr uint32_t kW = 1824, kH = 1216;

using afterread::LastWrite;

struct Memory {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kW * kH + 68 + 4096);
  FrontBuffer frame{};
  Memory() {
    frame.buffer = frame.data = bytes.data();
    frame.size = static_cast<uint32_t>(bytes.size());
    frame.pixelFormat = 0;  // RAW8
  }
};

TEST(Atr3cmos19850KmdFrames, TailByBoardRevision) {
  const struct {
    uint16_t product;
    uint32_t res;   // binned by 3
    uint16_t tail;  // bytes read after the pixels
    bool decoded;   // the frame number and time stamp taken
  } cases[] = {{0x11EE, 3, 20, false}, {0x1116, 3, 20, false}, {0x1422, 2, 68, true}, {0x1420, 2, 68, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    Memory m;
    ASSERT_EQ(1, cam.Pl().ReadFrame(&m.frame, kW, kH, nullptr));
    EXPECT_EQ(c.tail, m.frame.trailerBytes);
    EXPECT_EQ(c.decoded ? 0x3u : 0u, m.frame.info.flag & 0x3u);
    cam.Api()->StopCamera();
  }
}

TEST(Atr3cmos19850KmdFrames, SixSecondFrameInTheLongReadout) {
  CmosCamera cam(0x11EE);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
  cam.Dev().triggerMode = 1;
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
  EXPECT_EQ(1, LastWrite(cam, 0xB600));  // the long readout on
  EXPECT_EQ(1, LastWrite(cam, 0x0A00));  // one frame released
  EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);
  Memory m;
  ASSERT_EQ(1, cam.Pl().ReadFrame(&m.frame, kW, kH, nullptr));
  EXPECT_EQ(20u, m.frame.trailerBytes);

  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 1000));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
  EXPECT_EQ(0, LastWrite(cam, 0xB600));
  EXPECT_EQ(1, LastWrite(cam, 0x0A00));
  cam.Api()->StopCamera();
}

}  // namespace atr3cmos19850kmd_frames_test
}  // namespace vantrel::test::cases
