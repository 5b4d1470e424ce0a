// The long exposures of the fan-cooled 4640 x 3506 cameras' second and third
// boards, on the simulator's clock: a single frame of 6 s is one frame of the
// sensor as programmed, its read skips the leading rows the footer counts
// (second board: the byte after the image; third: the board's footer
// register), then stops the gate and re-arms the sensor. The third board's
// mono camera reads no version word at its open and so always takes the 20
// bytes after the image; the colour one takes the 68-byte trailer from
// version 0x300.
#include <gtest/gtest.h>

#include <vector>

#include "device/front_buffer.h"
#include "models_group5/sensor_1200_long.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace e3cmos16270_long_test {

constexpr uint16_t kMb = 0x1184, kPb = 0x1182, kMc = 0x1215, kPc = 0x1213;

using longreadout::Frame;

uint16_t g_footer = 0;
// Paced, so that the frame takes its exposure on the simulator's clock.
void Footer(VsimConfig& c) { c.footerValue = g_footer; }

// Started at `res` in trigger mode with a 6 s exposure, its single frame
// triggered into the long readout.
void Armed(CmosCamera& cam, uint32_t res) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Dev().triggerMode = 1;
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
  ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
}

// Binned by 3 (1536 x 1160, 1180 rows read): the sensor's frame covers the
// exposure; the frame arrives with the image moved past (base - footer)
// rows, then the read closes the gate and re-arms the sensor (sensor 0x0006,
// 0x0011, 0x001C and 0x0000, a pause before each). Bases 16 on the second
// board, 15 on the third.
TEST(E3cmos16270Long, SixSecondFrameSkipsTheFooterRowsAndReArms) {
  const struct {
    uint16_t product;
    uint16_t footer;
    uint32_t rows;
  } cases[] = {{kMb, 15, 1}, {kPb, 16, 0}, {kMc, 12, 3}, {kPc, 0, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << ", footer " << c.footer);
    g_footer = c.footer;
    CmosCamera cam(c.product, Footer);
    Armed(cam, 2);
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);
    cam.Clear();
    Frame frame(1536 * 1180 + 68);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    EXPECT_EQ(size_t{c.rows} * 1536, static_cast<size_t>(frame.buffer.data - frame.buffer.buffer));
    ExpectEndsWith(longreadout::BoardWrites(cam), longreadout::ReArmRows());
    cam.Api()->StopCamera();
  }
}

// A board of version 0x300 sends the 68-byte trailer only to the colour
// camera, which read the version at its open; the mono camera reads 20
// bytes and no frame number.
TEST(E3cmos16270Long, ThirdBoardTrailerByCamera) {
  const struct {
    uint16_t product, tail;
    bool stamped;
  } cases[] = {{kMc, 20, false}, {kPc, 68, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    static uint16_t tail;
    tail = c.tail;
    CmosCamera cam(c.product, [](VsimConfig& v) {
      v.versionWord = 0x0300;
      v.trailerBytes = tail;
      v.unpaced = 1;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
    Frame frame(1536 * 1180 + 68);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    EXPECT_EQ(c.stamped, (frame.buffer.info.flag & kInfoSeq) != 0);
    EXPECT_EQ(c.stamped ? 1u : 0u, cam.Dev().GetCaps() & 1u);
    cam.Api()->StopCamera();
  }
}

}  // namespace e3cmos16270_long_test
}  // namespace vantrel::test
