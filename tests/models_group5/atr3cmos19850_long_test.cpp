// The long readout of the cooled 5440 x 3648 cameras' two board
// generations: a single frame of 6 s, on the simulator's clock, leaves the
// sensor armed in the long readout (on the first generation 0xB600 and
// 0xE600 on, on the second 0x1F03 and 0x1F09; one frame asked for) and
// arrives whole with its trailer's frame number; no other count is taken
// meanwhile.
#include "device/front_buffer.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos19850_long_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKma = 0x11D2, kKpa = 0x1114, kKmaR2 = 0x1445, kKpaR2 = 0x1443;
constexpr uint32_t kW = 1824, kH = 1216;  // binned by 3

// The last value the camera wrote to board register `reg`, singly or in a
// bulk list (-1: none).
int32_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22) && r.index == reg) value = r.value;
  return value;
}

// A board generation's registers: the long readout's run and arm, its
// flush and the value the flush ends on, and the gate.
struct LongBoard {
  uint16_t product;
  uint16_t run, arm, flush, flushEnd, gate;
};
constexpr LongBoard kBoards[] = {{kKma, 0xB600, 0xE600, 0xE800, 1, 0x0A00},
                                 {kKpa, 0xB600, 0xE600, 0xE800, 1, 0x0A00},
                                 {kKmaR2, 0x1F03, 0x1F09, 0xB200, 0, 0x0100},
                                 {kKpaR2, 0x1F03, 0x1F09, 0xB200, 0, 0x0100}};

TEST(Atr3cmos19850Long, SixSecondFrameInTheLongReadout) {
  for (const LongBoard& b : kBoards) {
    SCOPED_TRACE(testing::Message() << std::hex << b.product);
    CmosCamera cam(b.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(1, LastWrite(cam, b.run));
    EXPECT_EQ(1, LastWrite(cam, b.arm));
    EXPECT_EQ(b.flushEnd, LastWrite(cam, b.flush));
    EXPECT_EQ(1, LastWrite(cam, b.gate));
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);

    std::vector<uint8_t> memory(kW * kH + 68 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = 0;  // RAW8
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
    EXPECT_EQ(68u, frame.trailerBytes);
    EXPECT_EQ(0x3u, frame.info.flag & 0x3u);

    // A short frame next ends the long readout before it re-arms.
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 1000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(0, LastWrite(cam, b.run));
    EXPECT_EQ(1, LastWrite(cam, b.gate));
    cam.Api()->StopCamera();
  }
}

// Above 5 s the long readout serves one frame: any other count is refused
// with nothing written, and 0 still stops (both generations).
TEST(Atr3cmos19850Long, OtherCountsRefusedAboveFiveSeconds) {
  for (const LongBoard& b : kBoards) {
    SCOPED_TRACE(testing::Message() << std::hex << b.product);
    CmosCamera cam(b.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    for (uint16_t n : {2, 3}) {
      cam.Clear();
      EXPECT_EQ(E_INVALIDARG, cam.Dev().Trigger(n)) << n;
      EXPECT_TRUE(cam.Records().empty()) << n;
    }
    EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos19850_long_test
}  // namespace vantrel::test
