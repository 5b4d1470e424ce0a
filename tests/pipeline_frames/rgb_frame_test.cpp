// The stage order of 8-bit colour video frames on small known images.
#include <gtest/gtest.h>

#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"

namespace vantrel::pl {
namespace rgb_frame_test {

using test::Fixture;
using test::Image;

constexpr int kW = 3, kH = 2;

struct RgbFrame : ::testing::Test {
  Fixture fx;
  void SetUp() override {
    fx.params.pixelFormat = kRgb888;
    fx.params.width = kW, fx.params.height = kH;
  }
  // Pixel x, y holds B, G, R = (10 + x, 100 + y, 200 + x + y).
  static Image<uint8_t> Scene() {
    Image<uint8_t> im(kW, kH, 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint8_t* px = im.At(x, y);
        px[0] = uint8_t(10 + x), px[1] = uint8_t(100 + y), px[2] = uint8_t(200 + x + y);
      }
    return im;
  }
};

TEST_F(RgbFrame, DefaultSettingsLeaveTheImage) {
  auto p = fx.New<uint8_t>();
  Image<uint8_t> im = Scene();
  PL_ProcessRgb(p.get(), im.data.data(), nullptr, 0, im.data.data());
  EXPECT_EQ(im.data, Scene().data);
}

// Black level per channel, doubled red, then level range, negative and a
// half turn.
TEST_F(RgbFrame, ChannelStagesThenOutputStages) {
  auto p = fx.New<uint8_t>();
  PipelineSettings& s = p->settings;
  s.blackOffsets[0] = 100, s.blackOffsets[1] = 50, s.blackOffsets[2] = 5;  // R, G, B
  p->wbGains[0] = 512;
  PL_UpdateWBGain(p.get());
  ASSERT_TRUE(p->wbActive);
  s.levelHigh[1] = 127;  // green doubled by the level range
  CalcLevelRangeLut(p.get());
  s.flags |= kFlagNegative | kFlagRotate180;
  Image<uint8_t> im = Scene();
  PL_ProcessRgb(p.get(), im.data.data(), nullptr, 0, im.data.data());
  const Image<uint8_t> src = Scene();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t* in = src.At(x, y);
      const uint8_t* out = im.At(kW - 1 - x, kH - 1 - y);
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(out[2], 255 - std::min(255, 2 * (in[2] - 100)));
      EXPECT_NEAR(out[1], 255 - std::min(255, (in[1] - 50) * 255 / 127), 1);
      EXPECT_EQ(out[0], 255 - (in[0] - 5));
    }
}

TEST_F(RgbFrame, RegionAndBinSetTheFrameSize) {
  fx.params.width = 12, fx.params.height = 8;
  auto p = fx.New<uint8_t>();
  p->settings.MirrorDirection = 1;
  // A 10 x 8 region binned by 2: 5 x 4, rounded down to 4 x 4.
  const int32_t roi[4] = {2, 0, 12, 8};
  Image<uint8_t> im = Image<uint8_t>::Numbered(4, 4, 3), src = im;
  im.data.push_back(0xEE);  // a sample past the frame must stay
  PL_ProcessRgb(p.get(), im.data.data(), roi, 2, im.data.data());
  EXPECT_EQ(im.data.back(), 0xEE);
  for (int x = 0; x < 4; ++x)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(im.At(x, 3)[k], src.At(3 - x, 3)[k]);
}

}  // namespace rgb_frame_test
}  // namespace vantrel::pl
