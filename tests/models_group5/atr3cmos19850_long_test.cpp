// The long readout of the cooled 5440 x 3648 cameras' first board
// generation: a single frame of 6 s, on the simulator's clock, leaves the
// sensor armed in the long readout (0xB600 and 0xE600 on, one frame asked
// for) and arrives whole with its trailer's frame number.
#include "device/front_buffer.h"
#include "models_group2/group2_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKma = 0x11D2, kKpa = 0x1114;

// The last value the camera wrote to board register `reg` (-1: none).
int32_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B && r.index == reg) value = r.value;
  return value;
}

TEST(Atr3cmos19850Long, SixSecondFrameInTheLongReadout) {
  constexpr uint32_t kW = 1824, kH = 1216;  // binned by 3
  for (uint16_t product : {kKma, kKpa}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(1, LastWrite(cam, 0xB600));
    EXPECT_EQ(1, LastWrite(cam, 0xE600));
    EXPECT_EQ(1, LastWrite(cam, 0x0A00));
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
    EXPECT_EQ(0, LastWrite(cam, 0xB600));
    EXPECT_EQ(1, LastWrite(cam, 0x0A00));
    cam.Api()->StopCamera();
  }
}

}  // namespace
}  // namespace vantrel::test
