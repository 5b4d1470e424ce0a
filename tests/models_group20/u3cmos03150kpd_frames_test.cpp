// U3CMOS03150KPD's frames: width x height samples with nothing behind them,
// two bytes a sample past 8 bits; a still reads two frames and keeps the
// second, a preview frame is one read.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace u3cmos03150kpd_frames_test {

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

TEST(U3cmos03150kpdFrames, StillKeepsTheSecondFrameOfTheBinnedReadout) {
  const struct {
    const char* name;
    int32_t format;
    bool still;
    // One frame's size, whatever the number of reads: the 12-bit still takes two frames but fills
    // 2 x 1024 x 768 = 1,572,864 bytes once.
    uint32_t bytes, reads;
  } cases[] = {
      {"8 bits", NX_PIXELFORMAT_RAW8, false, 1024 * 768, 1},
      {"8-bit still", NX_PIXELFORMAT_RAW8, true, 1024 * 768, 2},
      {"12-bit still", NX_PIXELFORMAT_RAW12, true, 2 * 1024 * 768, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x3731, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    // Set before the start, so that the frame size checked below is already that of the row's
    // format.
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    ASSERT_EQ(c.bytes, vsim_frame_bytes(cam.id));
    // Without an array the call serves as a counter; the difference after ReadFrame leaves out
    // frames counted earlier.
    const uint32_t before = vsim_frame_times(cam.id, nullptr, 0);
    // The vector starts zeroed, so a nonzero byte in the last 4096 shows an overrun. The size
    // handed over includes this tail.
    std::vector<uint8_t> memory(c.bytes + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = static_cast<uint8_t>(c.format);
    // This flag alone separates the first two rows, and turns one read into two.
    if (c.still) frame.info.flag |= kInfoStreamStill;
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, 1024, 768, nullptr));
    EXPECT_EQ(c.reads, vsim_frame_times(cam.id, nullptr, 0) - before);
    EXPECT_TRUE(std::all_of(memory.begin() + c.bytes, memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
    cam.Impl()->StopCamera();
  }
}

}  // namespace u3cmos03150kpd_frames_test
}  // namespace vantrel::test
