// UCMOS13500KPA and UCMOS13500KPC: the board's variant, read at the open,
// decides the still's frame read. On the variant a still reads two frames
// and keeps the second; on the other board a still is one read, as a live
// frame is on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace ucmos13500kpa_frames_test {

void Unpaced(VsimConfig& c) { c.unpaced = 1; }
void UnpacedOtherBoard(VsimConfig& c) {
  c.unpaced = 1;
  c.variantClear = 1;
}

TEST(Ucmos13500kpaFrames, OnlyTheVariantReadsAStillTwice) {
  constexpr uint32_t kWidth = 1024, kHeight = 822;  // resolution 2
  const struct {
    const char* name;
    uint16_t product;
    bool variant, still;
    uint32_t reads;
  } cases[] = {
      {"KPA variant live", 0xA014, true, false, 1}, {"KPA variant still", 0xA014, true, true, 2},
      {"KPA other live", 0xA014, false, false, 1},  {"KPA other still", 0xA014, false, true, 1},
      {"KPC variant still", 0x6014, true, true, 2}, {"KPC other still", 0x6014, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product, c.variant ? Unpaced : UnpacedOtherBoard);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
    const uint32_t bytes = vsim_frame_bytes(cam.id);
    ASSERT_GE(bytes, kWidth * kHeight);
    const uint32_t before = vsim_frame_times(cam.id, nullptr, 0);
    std::vector<uint8_t> memory(bytes + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = NX_PIXELFORMAT_RAW8;
    if (c.still) frame.info.flag |= kInfoStreamStill;
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, kWidth, kHeight, nullptr));
    EXPECT_EQ(c.reads, vsim_frame_times(cam.id, nullptr, 0) - before);
    EXPECT_TRUE(std::all_of(memory.begin() + bytes, memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
    cam.Impl()->StopCamera();
  }
}

}  // namespace ucmos13500kpa_frames_test
}  // namespace vantrel::test
