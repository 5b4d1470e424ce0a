// UCMOS02000KPC's frames: its sensor's processor puts out UYVY, two bytes a
// pixel, with nothing behind the picture, whatever pixel format the frame
// record names and whatever region the host cuts from it. A read that
// counted the record's format or region would take too few bytes and leave
// the rest of the picture in the board's pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "device/front_buffer.h"
#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace ucmos02000kpc_frames_test {

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

TEST(Ucmos02000kpcFrames, ReadsTwoBytesAPixelAndNoTrailer) {
  constexpr uint32_t kWidth = 800, kHeight = 600;  // resolution 1
  constexpr uint32_t kBytes = kWidth * kHeight * 2;
  const struct {
    const char* name;
    uint8_t format;
    bool region;
  } cases[] = {
      {"raw 8-bit record", NX_PIXELFORMAT_RAW8, false},
      {"RGB record", NX_PIXELFORMAT_RGB888, false},
      {"16-bit record", NX_PIXELFORMAT_RAW16, false},
      {"a region cut from the frame", NX_PIXELFORMAT_RAW8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x6200, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    ASSERT_EQ(kBytes, vsim_frame_bytes(cam.id));
    std::vector<uint8_t> memory(kBytes + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = c.format;
    if (c.region) {
      frame.auxRoiActive = 1;
      frame.auxRect = RECT{0, 0, 64, 32};
    }
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, kWidth, kHeight, nullptr));
    EXPECT_EQ(0u, frame.trailerBytes);
    // The picture's second half arrived too, and nothing past it.
    EXPECT_TRUE(std::any_of(memory.begin() + kBytes / 2, memory.begin() + kBytes, [](uint8_t b) { return b != 0; }));
    EXPECT_TRUE(std::all_of(memory.begin() + kBytes, memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
    // The next frame starts where this one ended: a second read is whole.
    EXPECT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, kWidth, kHeight, nullptr));
    cam.Impl()->StopCamera();
  }
}

}  // namespace ucmos02000kpc_frames_test
}  // namespace vantrel::test
