// The mono video stage order on small known frames.
#include <gtest/gtest.h>

#include <numeric>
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

// A wide 16-bit frame with an 8-bit output runs its grey stages a few rows
// at a time straight into the output; with the 16-bit output beside it the
// same frame goes through the whole-frame image. Both must give the same
// bytes and the same histogram, over blocks that split the frame unevenly,
// an odd width (padded rows, a vector tail) and either row order; the
// blocked form never makes the frame-sized work image.
TEST(MonoSixteenBit, BlocksOfRowsGiveTheWholeFrameResult) {
  constexpr int w = 1001, h = 45;
  struct Case {
    const char* name;
    bool upsideDown, vignet, tone, level, turn;
  };
  const Case cases[] = {
      {"plain", true, false, false, false, false},
      {"bottom-up, vignetting", false, true, false, false, false},
      {"tone and level range", true, false, true, true, false},
      {"everything, mirrored negative", false, true, true, true, true},
  };
  std::vector<uint16_t> frame(size_t(w) * h);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t((i * 2654435761u >> 7) & 0xFFF);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](bool wide, std::vector<float>& histogram, bool& workImage) {
      Fixture fx;
      fx.model.flags = modelflag::kMono;
      fx.params.width = w, fx.params.height = h;
      fx.params.upsideDown = c.upsideDown;
      fx.params.pixelFormat = kRaw12;
      auto p = fx.New<uint16_t>();
      if (c.vignet) {
        p->settings.vignetEnable = 1;
        PL_SetVignet(p.get(), 80, 0.0);
      }
      if (c.tone) PL_SetContrastGamma(p.get(), 20, 140);
      if (c.level) {
        p->settings.levelLow[3] = 20, p->settings.levelHigh[3] = 200;
        CalcLevelRangeLut(p.get());
      }
      if (c.turn) {
        p->settings.MirrorDirection = 1;
        p->settings.flags |= kFlagNegative;
      }
      p->histogramRequest = 1;
      std::vector<uint16_t> in = frame;
      Image<uint8_t> out(w, h, 3);
      Image<uint16_t> out2(w, h, 3);
      PL_ProcessMono(p.get(), in.data(), out.data.data(), wide ? out2.data.data() : nullptr, nullptr, 0, false);
      histogram.assign(&p->histogram[0][0], &p->histogram[0][0] + 4 * 256);
      workImage = !p->work16.empty();
      return out.data;
    };
    std::vector<float> blockCounts, wholeCounts;
    bool blockWork = true, wholeWork = true;
    const std::vector<uint8_t> blocks = run(false, blockCounts, blockWork);
    const std::vector<uint8_t> whole = run(true, wholeCounts, wholeWork);
    EXPECT_EQ(blocks, whole);
    EXPECT_EQ(blockCounts, wholeCounts);
    EXPECT_EQ(std::accumulate(blockCounts.begin(), blockCounts.begin() + 256, 0.0), double(w) * h);
    EXPECT_FALSE(blockWork);
  }
}

}  // namespace mono_frame_test
}  // namespace vantrel::pl
