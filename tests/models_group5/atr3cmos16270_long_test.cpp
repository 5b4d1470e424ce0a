// The long readout of the cooled 4640 x 3506 cameras: a single frame of
// 6 s, on the simulator's clock, reads past the leading rows its footer
// counts (first generation: the byte after the image; later: the board's
// footer register), then stops the acquisition and re-arms the sensor.
#include <cstring>

#include "device/front_buffer.h"
#include "models_group5/sensor_1200_long.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos16270_long_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t k1622 = 0x106D, k1623 = 0x11F6, k1624 = 0x106B, k1625 = 0x11EA;

using longreadout::Frame;

uint16_t g_footer = 0;
void Footer(VsimConfig& c) {
  c.footerValue = g_footer;
  c.unpaced = 1;
}

// A camera started at `res` in trigger mode with a 6 s exposure, its single
// frame triggered into the long readout.
void Armed(CmosCamera& cam, uint32_t res, const RECT* region) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Dev().triggerMode = 1;
  if (region) cam.Dev().WriteRoi(region);
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
  ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
}

// Each model's 6 s frame: the sensor's frame covers the exposure, the frame
// arrives, and its read stops the acquisition and re-arms the sensor
// (0x0A00 = 0, then sensor 0x0006, 0x0011, 0x001C and 0x0000 with a pause
// before each).
TEST(Atr3cmos16270Long, SixSecondFrameReadsAndReArms) {
  for (uint16_t product : {k1622, k1623, k1624, k1625}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    Armed(cam, 2, nullptr);
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);
    cam.Clear();
    Frame frame(1536 * 1180 + 68);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    ExpectEndsWith(longreadout::BoardWrites(cam), longreadout::ReArmRows());
    cam.Api()->StopCamera();
  }
}

// The first generation's readout clock at the start (0xE800 = 20) and the
// long readout's slots cleared by a depth change at full resolution (0xB600
// = 0) go as unmasked FPGA writes (request 0x0D) of their own.
TEST(Atr3cmos16270Long, FirstGenerationFpgaWrites) {
  CmosCamera cam(k1622);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  const auto fpga = [&cam] {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.emplace_back(r.index, r.value);
    return out;
  };
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  EXPECT_EQ((std::vector<std::pair<uint16_t, uint16_t>>{{0xE800, 20}}), fpga());
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  EXPECT_EQ((std::vector<std::pair<uint16_t, uint16_t>>{{0xB600, 0}}), fpga());
  cam.Api()->StopCamera();
}

// The longest exposure, an hour, is one frame of the sensor as programmed:
// the frame length stretched to the exposure's lines on the simulator's
// clock.
TEST(Atr3cmos16270Long, AnHourIsOneFrame) {
  for (uint16_t product : {k1622, k1623}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 3600000000u));
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    EXPECT_GE(vsim_frame_time_us(cam.id), 3600000000ull);
    cam.Api()->StopCamera();
  }
}

// The image start moves forward by (N - footer) rows when the footer is at
// most the generation's limit (first 17, later 12) and below N, the leading
// rows of the readout: first generation 18 at full resolution and 8 bits,
// 18 binned by 2, 16 by 3; later 15, 17 and 15. A footer above N (the first
// generation binned by 3 allows 17 over 16) leaves it where it was.
TEST(Atr3cmos16270Long, FooterMovesTheImageStart) {
  const RECT region{96, 100, 336, 340};  // 240 x 240, 260 rows read
  const struct {
    uint16_t product;
    uint32_t res;
    bool windowed;
    uint16_t footer;
    uint32_t rows;
  } cases[] = {
      {k1622, 0, true, 17, 1},  {k1622, 0, true, 18, 0},  {k1622, 2, false, 15, 1},
      {k1622, 2, false, 16, 0}, {k1622, 2, false, 17, 0}, {k1623, 1, false, 12, 5},
      {k1623, 1, false, 13, 0}, {k1623, 0, true, 10, 5},  {k1625, 2, false, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " resolution " << c.res << ", footer "
                                    << c.footer);
    g_footer = c.footer;
    CmosCamera cam(c.product, Footer);
    Armed(cam, c.res, c.windowed ? &region : nullptr);
    const uint32_t w = c.windowed ? 240 : c.res == 1 ? 2304 : 1536, h = c.windowed ? 240 : c.res == 1 ? 1750 : 1160;
    Frame frame(w * (h + 20) + 68);
    if (c.windowed) {
      frame.buffer.auxRoiActive = 1;
      frame.buffer.auxRect = region;
    }
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, w, h, nullptr));
    EXPECT_EQ(size_t{c.rows} * w, static_cast<size_t>(frame.buffer.data - frame.buffer.buffer));
    cam.Api()->StopCamera();
  }
}

// The later generation's frames end in 20 bytes below board version 0x300
// and carry nothing the camera reads; from 0x300 in the 68-byte trailer
// whose frame number and ticks of 118.8 MHz the read takes (the simulator
// counts 10^6 ticks a frame), and the capability word says so (bit 0).
TEST(Atr3cmos16270Long, TrailerFollowsTheBoardVersion) {
  const struct { uint16_t version, tail; } cases[] = {{0x0200, 20}, {0x0300, 68}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "version " << c.version);
    static uint16_t version, tail;
    version = c.version;
    tail = c.tail;
    CmosCamera cam(k1623, [](VsimConfig& v) {
      v.versionWord = version;
      v.trailerBytes = tail;
      v.unpaced = 1;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
    Frame frame(1536 * 1180 + 68);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1536, 1160, nullptr));
    const FrameInfo& info = frame.buffer.info;
    const bool stamped = c.version >= 0x0300;
    EXPECT_EQ(stamped, (info.flag & kInfoSeq) != 0);
    EXPECT_EQ(stamped ? 1u : 0u, cam.Dev().GetCaps() & 1u);
    if (stamped) {
      EXPECT_EQ(static_cast<uint64_t>(info.seq * 1000000.0 / 118.8), info.timestamp);
    }
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos16270_long_test
}  // namespace vantrel::test
