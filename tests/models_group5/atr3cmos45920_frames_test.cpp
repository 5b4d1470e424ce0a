// Frames of the 8176 x 5616 sensor line's first board revision, binned by 3
// (1360 x 720) on the simulated board: ATR3CMOS45920KMA's board of version
// 1024 keeps its 68-byte trailer with the frame and decodes it, the colour
// models read 12 bytes more and decode nothing; in trigger mode the read
// stops the stream after the frame (the depth register the other way, the
// stream stopped, the FIFO reset), in video mode it writes nothing.
#include <vector>

#include "device/front_buffer.h"
#include "support/after_read.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos45920_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint32_t kW = 1360, kH = 720;

using afterread::AfterRead;

TEST(Atr3cmos45920Frames, TrailerByBoardAndTheStreamStoppedAfterATriggeredFrame) {
  const struct {
    uint16_t product;
    uint16_t recorded;  // trailer bytes kept with the frame
    bool decoded;
  } cases[] = {{0x12CF, 68, true}, {0x11FD, 0, false}, {0x121A, 0, false}, {0x11C6, 0, false}, {0x121E, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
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
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    cam.Clear();
    frame.info = {};
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, kW, kH, nullptr));
    const std::vector<std::pair<char, uint16_t>> stopped = {{'D', 1}, {'I', 0}, {'R', 0}};
    EXPECT_EQ(stopped, AfterRead(cam));
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos45920_frames_test
}  // namespace vantrel::test
