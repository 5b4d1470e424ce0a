// ATR3CMOS16270KMC's frame read on its simulated board, in a small frame:
// from board version 0x300 on the frame ends in the 68-byte trailer whose
// frame number and 118.8 MHz ticks the read takes; below it in 20 bytes
// that carry neither, and the frame keeps no number or time stamp.
#include <gtest/gtest.h>

#include <vector>

#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test::cases {
namespace atr3cmos16270kmc_frames_test {

constexpr uint16_t kFast = 0x12D4;
constexpr uint32_t kW = 64, kH = 16;
uint16_t g_version = 0x0300;

void Small(VsimConfig& c) {
  c.width = kW;
  c.height = kH;
  c.bytesPerPixel = 1;
  c.bitDepthRegister = 0;
  c.cropWidthRegister = c.cropHeightRegister = 0;
  c.unpaced = 1;
  c.versionWord = g_version;
}

TEST(Atr3cmos16270kmcFrames, TheVersionChoosesTrailerOrShortTail) {
  const struct {
    uint16_t version;
    uint16_t tail;
    bool decoded;
  } cases[] = {{0x02FF, 20, false}, {0x0300, 68, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    g_version = c.version;
    CmosCamera cam(kFast, Small);
    ASSERT_NE(nullptr, cam.handle);
    // Two frames: with the trailer their numbers count on and their time
    // stamps follow; without it neither is set.
    FrontBuffer records[2] = {};
    std::vector<uint8_t> memory[2];
    for (int i = 0; i < 2; ++i) {
      memory[i].resize(kW * kH + 128);
      FrontBuffer& r = records[i];
      r.buffer = r.data = memory[i].data();
      r.size = static_cast<uint32_t>(memory[i].size());
      ASSERT_EQ(1, cam.Pl().ReadFrame(&r, kW, kH, nullptr));
      EXPECT_EQ(c.tail, r.trailerBytes);
      EXPECT_EQ(c.decoded ? 0x3u : 0u, r.info.flag & 0x3u);
    }
    if (c.decoded) {
      EXPECT_EQ(records[0].info.seq + 1, records[1].info.seq);
      EXPECT_GT(records[1].info.timestamp, records[0].info.timestamp);
    } else {
      EXPECT_EQ(0u, records[1].info.seq);
      EXPECT_EQ(0u, records[1].info.timestamp);
    }
  }
}

}  // namespace atr3cmos16270kmc_frames_test
}  // namespace vantrel::test::cases
