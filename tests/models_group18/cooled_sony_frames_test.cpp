// Frames of the group's cooled Sony-sensor cameras of the first cooled
// board, binned to 1360 x 720 on the simulated board:
// ATR3CMOS46370KMC on both board generations keeps its 68-byte trailer
// with the frame and decodes it, ATR3CMOS10290KPB (both catalogue classes)
// reads 12 bytes more and decodes nothing. In trigger mode ATR3CMOS10290KPB's
// read stops the stream after the frame (the depth register the other way,
// the stream stopped, the FIFO reset); ATR3CMOS46370KMC's gate lets the
// triggered frames through and its read writes nothing.
#include <vector>

#include "device/front_buffer.h"
#include "support/after_read.h"

namespace vantrel::test::cases {
namespace cooled_sony_frames_test {

constexpr uint32_t kW = 1360, kH = 720;

using afterread::AfterRead;

uint16_t g_version = 0;
void Version(VsimConfig& config) {
  if (g_version) config.versionWord = g_version;
}

TEST(CooledSonyFrames, TrailerByModelAndBoardAndTheTriggeredRead) {
  using Reads = std::vector<std::pair<char, uint16_t>>;
  const struct {
    uint16_t product, version;
    uint16_t recorded;  // trailer bytes kept with the frame
    bool decoded;
    Reads triggered;  // what the read of a triggered frame writes
  } cases[] = {{0x12AB, 0, 68, true, {}},
               {0x12AB, 0x03FF, 68, true, {}},
               {0x11FF, 0, 0, false, {{'D', 1}, {'I', 0}, {'R', 0}}},
               {0x121C, 0, 0, false, {{'D', 1}, {'I', 0}, {'R', 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << " version " << c.version);
    g_version = c.version;
    CmosCamera cam(c.product, Version);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
    std::vector<uint8_t> memory(kW * kH + 68 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = 0;  // RAW8

    cam.Clear();
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
    EXPECT_EQ(c.recorded, frame.trailerBytes);
    EXPECT_EQ(c.decoded ? 0x3u : 0u, frame.info.flag & 0x3u);
    EXPECT_TRUE(AfterRead(cam).empty()) << "video mode";

    cam.Dev().triggerMode = 1;
    cam.Dev().SetTriggerMode();
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    cam.Clear();
    frame.info = {};
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
    EXPECT_EQ(c.triggered, AfterRead(cam));
    cam.Api()->StopCamera();
  }
  g_version = 0;
}

}  // namespace cooled_sony_frames_test
}  // namespace vantrel::test::cases
