// The mono video stage order on small known frames.
#include <gtest/gtest.h>

#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"

namespace vantrel::pl {
namespace mono_frame_test {

using test::Fixture;
using test::Image;

constexpr int kW = 4, kH = 2;

struct MonoFrame : ::testing::Test {
  Fixture fx;
  void SetUp() override {
    fx.model.flags = modelflag::kMono;
    fx.params.width = kW, fx.params.height = kH;
    fx.params.upsideDown = true;  // buffer rows in picture order
    fx.params.colorBgr = false;
  }
};

TEST_F(MonoFrame, FirstBlackOffsetAloneIsSubtracted) {
  auto p = fx.New<uint8_t>();
  p->settings.blackOffsets[0] = 10;
  p->settings.blackOffsets[1] = p->settings.blackOffsets[2] = 90;
  std::vector<uint8_t> in = {0, 9, 10, 11, 100, 200, 255, 50};
  Image<uint8_t> out(kW, kH, 3);
  PL_ProcessMono(p.get(), in.data(), out.data.data(), nullptr, nullptr, 0, false);
  const uint8_t want[kH][kW] = {{0, 0, 0, 1}, {90, 190, 245, 40}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(out.At(x, y)[k], want[y][x]) << x << "," << y;
}

TEST_F(MonoFrame, PseudoColourIsTheGreyMemberWithoutMonochromeSetting) {
  auto p = fx.New<uint8_t>();
  p->settings.MonochromeEnable = 0;
  for (int i = 0; i < 256; ++i)
    p->pseudo8[0][size_t(i)] = uint8_t(i), p->pseudo8[1][size_t(i)] = uint8_t(255 - i), p->pseudo8[2][size_t(i)] = 7;
  p->pseudoActive = true;
  // Grey 128 through the colour member would use entry 127.
  std::vector<uint8_t> in(kW * kH, 128);
  Image<uint8_t> out(kW, kH, 3);
  PL_ProcessMono(p.get(), in.data(), out.data.data(), nullptr, nullptr, 0, false);
  EXPECT_EQ(out.At(1, 1)[0], 128);
  EXPECT_EQ(out.At(1, 1)[1], 127);
  EXPECT_EQ(out.At(1, 1)[2], 7);
}

TEST_F(MonoFrame, SixteenBitGivesBothOutputsTheSameTurn) {
  fx.params.pixelFormat = kRaw12;
  auto p = fx.New<uint16_t>();
  p->settings.MirrorDirection = 1;
  p->settings.flags |= kFlagNegative;
  std::vector<uint16_t> in = {16, 32, 48, 64, 80, 96, 112, 4095};
  Image<uint8_t> out(kW, kH, 3);
  Image<uint16_t> out2(kW, kH, 3);
  PL_ProcessMono(p.get(), in.data(), out.data.data(), out2.data.data(), nullptr, 0, false);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint16_t v = in[size_t(y) * kW + size_t(kW - 1 - x)];
      EXPECT_EQ(out2.At(x, y)[0], 4095 - v);
      EXPECT_EQ(out.At(x, y)[0], 255 - (v >> 4));
    }
}

// A grey output has one sample per pixel: vignetting and every other stage
// that reads three samples must leave it alone, with no access past it.
TEST_F(MonoFrame, OneSampleOutputSkipsThreeSampleStages) {
  fx.params.rgbMode = 3;
  auto p = fx.New<uint8_t>();
  p->settings.vignetEnable = 1;
  PL_SetVignet(p.get(), 80, 0.0);
  p->settings.PseudoEnable = 1;
  CalcPseudoColorLut(p.get());
  std::vector<uint8_t> in = {1, 2, 3, 4, 5, 6, 7, 8};
  Image<uint8_t> out(kW, kH, 1);
  PL_ProcessMono(p.get(), in.data(), out.data.data(), nullptr, nullptr, 0, false);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) EXPECT_EQ(out.At(x, y)[0], in[size_t(y) * kW + x]);
}

}  // namespace mono_frame_test
}  // namespace vantrel::pl
