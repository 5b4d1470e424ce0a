// The long readout of the cooled 5280 x 3956 cameras on both board
// generations (and on ATR3CMOS20890KPB's slow first board and its fourth
// revision, whose I/O block counts the frame): a single frame of 6 s, on the simulator's clock, leaves the
// sensor in the long readout with one frame asked for and arrives whole
// with its trailer; a short frame next leaves the long readout (and, on the
// first board, pulses the re-arm the long frame left pending). The later
// board's I/O unit and capability word.
#include "device/front_buffer.h"
#include "support/group2_camera.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace atr3cmos20890_long_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// The last value the camera wrote to board register `reg` (-1: none),
// however it came.
int32_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22) && r.index == reg) value = r.value;
  return value;
}

TEST(Atr3cmos20890Long, SixSecondFrameInTheLongReadout) {
  const struct {
    uint16_t product;
    uint32_t w, h;                    // binned by 9
    uint16_t gate, longReadout, arm;  // the frame count, the readout's switch, its arm
  } boards[] = {{0x1258, 584, 440, 0x0A00, 0xB600, 0xE600},
                {0x1473, 576, 438, 0x0100, 0x1F03, 0x1F03},
                {0x12CD, 584, 440, 0x0A00, 0xB600, 0xE600},
                {0x125A, 584, 440, 0x0A00, 0xB600, 0xE600},
                {0x146D, 576, 438, 0xEC03, 0x1F03, 0x1F03}};
  for (const auto& b : boards) {
    SCOPED_TRACE(testing::Message() << std::hex << b.product);
    CmosCamera cam(b.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 4));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(4));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(1, LastWrite(cam, b.longReadout));
    EXPECT_EQ(1, LastWrite(cam, b.arm));
    EXPECT_EQ(1, LastWrite(cam, b.gate));
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);

    std::vector<uint8_t> memory(b.w * b.h + 68 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = 0;  // RAW8
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, b.w, b.h, nullptr));
    EXPECT_EQ(68u, frame.trailerBytes);
    EXPECT_EQ(0x3u, frame.info.flag & 0x3u);

    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 1000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_EQ(0, LastWrite(cam, b.longReadout));
    EXPECT_EQ(1, LastWrite(cam, b.gate));
    if (b.product == 0x1258 || b.product == 0x125A) {
      EXPECT_EQ(0, LastWrite(cam, 0xB800));  // pulsed: 1, then 0
    }
    cam.Api()->StopCamera();
  }
}

// The later board's I/O unit counts 49.005 ticks a microsecond, and its
// capability word adds the trigger reload to the transport's; the first
// board's is the transport's alone.
TEST(Atr3cmos20890Long, LaterBoardIoUnitAndCaps) {
  CmosCamera first(0x1258), later(0x1473);
  ASSERT_NE(nullptr, first.handle);
  ASSERT_NE(nullptr, later.handle);
  const auto* io = dynamic_cast<CIoUsb*>(later.Impl()->io);
  ASSERT_NE(nullptr, io);
  EXPECT_DOUBLE_EQ(49.005, io->clockScale);
  EXPECT_EQ(0u, first.Dev().GetCaps() & 0x1u);
  EXPECT_EQ(0x1u, later.Dev().GetCaps() & 0x1u);
}

}  // namespace atr3cmos20890_long_test
}  // namespace vantrel::test
