// ATR3CMOS557060KMA's frames through the library: the simulated sensor
// sends each frame as half-row units in four passes over the window's rows,
// interleaved and reversed (pixel x of row r is (x + 3 r) & 0xFF); the
// camera hands out the rows in pixel order with the frame number and time
// stamp of the trailer that follows the units. A frame in which a block
// came short is not handed out. Samples wider than the sensor's 8 bits are
// refused.
#include <vector>

#include "models_group2/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x15B6;
constexpr uint32_t kWidth = 27200;

// The first pixel of the frame's rows that differs from the known image
// ("" when none does).
std::string FirstWrongPixel(const std::vector<uint8_t>& pixels, uint32_t rows) {
  for (uint32_t r = 0; r < rows; ++r)
    for (uint32_t x = 0; x < kWidth; ++x)
      if (pixels[size_t{r} * kWidth + x] != static_cast<uint8_t>(x + 3 * r))
        return "row " + std::to_string(r) + ", column " + std::to_string(x);
  return "";
}

// Streams `rows` rows from row `top` (0 rows: the whole frame) in raw mode
// and pulls one frame.
void PullRaw(CmosCamera& cam, uint32_t top, uint32_t rows, std::vector<uint8_t>& pixels, NxFrameInfoV4& info) {
  pixels.assign(size_t{kWidth} * (rows ? rows : 20480), 0);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  if (rows) {
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, top, kWidth, rows));
  }
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_TRUE(images.WaitForOne());
  EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

TEST(Atr3cmos557060kmaFrames, AWindowArrivesInPixelOrderWithItsTrailer) {
  // 128 rows from row 100: four passes of 64 half rows each.
  CmosCamera cam(kUsb3, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  std::vector<uint8_t> pixels;
  NxFrameInfoV4 info{};
  PullRaw(cam, 100, 128, pixels, info);
  EXPECT_EQ(kWidth, info.width);
  EXPECT_EQ(128u, info.height);
  EXPECT_EQ("", FirstWrongPixel(pixels, 128));
  // The trailer read where the units end: the tick counter runs at 100 MHz
  // and the simulator counts 10^6 ticks a frame.
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
}

TEST(Atr3cmos557060kmaFrames, AFrameWithAShortBlockIsNotHandedOut) {
  CmosCamera cam(kUsb3, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  // The first frame's first block comes 100 bytes short: that frame is
  // given up, and the next whole one arrives intact.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, 100, 1));
  std::vector<uint8_t> pixels;
  NxFrameInfoV4 info{};
  PullRaw(cam, 0, 64, pixels, info);
  EXPECT_EQ("", FirstWrongPixel(pixels, 64));
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  EXPECT_NE(0u, info.seq);
}

TEST(Atr3cmos557060kmaFrames, RefusesSamplesWiderThanTheSensors) {
  CmosCamera cam(kUsb3, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW10), 0);
  ImageEvents images;
  EXPECT_EQ(E_NOTIMPL, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
}

}  // namespace
}  // namespace vantrel::test
