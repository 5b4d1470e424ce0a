// ATR3CMOS20880KPA streams each of its readouts (the whole sensor, the
// 3952 x 3952 crop, 2 x 2, 3 x 3 and 9 x 9 binned) on the simulated 50 MHz
// board: a small region of each arrives at the region's size. The stream
// list streams these sizes whole on the first row that has them (the
// later board of ATR3CMOS20890KPA), so this camera's own readouts are
// checked here.
#include <cstdint>
#include <vector>

#include "support/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos20880kpa_frames_test {

constexpr uint16_t kUsb3 = 0x1471;

struct ReadoutCase {
  uint32_t res;
  uint32_t x, y, w, h;  // a region of the readout
};

TEST(Atr3cmos20880kpaFrames, EachReadoutStreamsARegion) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  const ReadoutCase cases[] = {
      {0, 2048, 1968, 256, 32}, {1, 1024, 1024, 320, 48}, {2, 512, 512, 256, 64},
      {3, 256, 256, 256, 32},   {4, 0, 0, 576, 438},  // the whole 9 x 9 binned frame
      {4, 160, 200, 256, 32},
  };
  for (const ReadoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "resolution " << c.res << ", " << c.w << " x " << c.h);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_LE(0, Nerilux_put_Roi(cam.handle, c.x, c.y, c.w, c.h));  // S_FALSE: the whole frame
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    std::vector<uint8_t> pixels(size_t{c.w} * c.h);
    NxFrameInfoV4 info{};
    EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
    EXPECT_EQ(c.w, info.width);
    EXPECT_EQ(c.h, info.height);
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
    ASSERT_LE(0, Nerilux_put_Roi(cam.handle, 0, 0, 0, 0));
  }
}

}  // namespace atr3cmos20880kpa_frames_test
}  // namespace vantrel::test
