// Stills: a raw still comes out as the same frame through the video path
// would, a colour still is balanced in place, and only 24-bit and 48-bit
// stills get the output transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"

namespace vantrel::pl {
namespace still_test {

using test::Fixture;
using test::Image;

constexpr int kW = 20, kH = 14;

// A mosaic of smooth ramps with one hot site, `shift` bits up.
template <typename T>
std::vector<T> Mosaic(int shift) {
  std::vector<T> raw(size_t(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) raw[size_t(y) * kW + x] = T(((x * 11 + y * 7 + (x & 1) * 40) % 250) << shift);
  raw[size_t(7) * kW + 9] = T(255 << shift);
  return raw;
}

// Every stage of a raw still on; the model needs a tone curve for it.
template <typename T>
void EverythingOn(Pipeline<T>* p) {
  PipelineSettings& s = p->settings;
  s.VideoDemosaic = 0, s.StillDemosaic = 1;
  s.blackOffsets[0] = 3, s.blackOffsets[2] = 6;
  p->wbGains[0] = 300, p->wbGains[2] = 400;
  PL_UpdateWBGain(p);
  const double m[9] = {1.2, -0.1, -0.1, -0.2, 1.3, -0.1, 0, -0.3, 1.3};
  std::copy(m, m + 9, p->colorMatrix);
  p->colorMatrixActive = true;
  PL_SetHSB(p, 20, 150, 10);
  PL_SetContrastGamma(p, 30, 80);
  s.levelLow[0] = 10, s.levelHigh[1] = 240;
  CalcLevelRangeLut(p);
  s.flags |= kFlagToneComputed | kFlagNegative | kFlagRotate90;
  PL_UpdateCurve(p);
  s.vignetEnable = 1;
  PL_SetVignet(p, 30, 0.1);
  PL_SetUSM(p, 0x00800201);
  s.DefectT1 = 20, s.DefectT2 = 30;
  s.MirrorDirection = 1;
}

struct Still : ::testing::Test {
  Fixture fx;
  void SetUp() override {
    fx.params.width = kW, fx.params.height = kH;
    fx.params.bayerPattern = 1;
  }
};

TEST_F(Still, RawStillMatchesTheVideoPathOfAStill) {
  fx.params.pixelFormat = kRaw8;
  fx.model.toneCurve = 1;
  auto p = fx.New<uint8_t>();
  EverythingOn(p.get());
  auto a = Mosaic<uint8_t>(0), b = a;
  std::vector<uint8_t> video(PaddedPitch8(kH * 3) * kW), still(video.size());
  PL_ProcessRaw(p.get(), a.data(), video.data(), nullptr, nullptr, 0, true);
  EXPECT_TRUE(PL_ProcessStill(p.get(), b.data(), still.data(), 24, kW, kH));
  EXPECT_EQ(still, video);
}

TEST_F(Still, SixteenBitStillsAtBothOutputWidths) {
  fx.params.pixelFormat = kRaw12;
  fx.model.toneCurve = 1;
  fx.params.rgbMode = 0;
  auto p = fx.New<uint16_t>();
  EverythingOn(p.get());
  auto a = Mosaic<uint16_t>(4), b = a;
  std::vector<uint8_t> video(PaddedPitch8(kH * 3) * kW), still(video.size());
  PL_ProcessRaw(p.get(), a.data(), video.data(), nullptr, nullptr, 0, true);
  PL_ProcessStill(p.get(), b.data(), still.data(), 24, kW, kH);
  EXPECT_EQ(still, video);

  // 48 bits: processed in the output itself, turned as 16-bit samples.
  fx.params.rgbMode = 1;
  auto wide = fx.New<uint16_t>();
  EverythingOn(wide.get());
  a = Mosaic<uint16_t>(4), b = a;
  std::vector<uint16_t> video16(PaddedPitch16(kH * 3) * kW), still16(video16.size());
  PL_ProcessRaw(wide.get(), a.data(), video16.data(), nullptr, nullptr, 0, true);
  PL_ProcessStill(wide.get(), b.data(), still16.data(), 48, kW, kH);
  EXPECT_EQ(still16, video16);
  EXPECT_GT(*std::max_element(still16.begin(), still16.end()), 255);
}

// An RGB888 still is already the image: black level and white balance
// apply to it, and the flip and negative reach only a 24-bit one.
TEST_F(Still, ColourStillIsBalancedInPlace) {
  fx.params.pixelFormat = kRgb888;
  fx.params.colorBgr = true;
  for (uint8_t bits : {uint8_t(24), uint8_t(32)}) {
    SCOPED_TRACE(int(bits));
    fx.params.rgbMode = bits == 24 ? 0 : 2;
    auto p = fx.New<uint8_t>();
    PipelineSettings& s = p->settings;
    s.blackOffsets[0] = 20;  // red
    p->wbGains[2] = 512;     // blue doubled
    PL_UpdateWBGain(p.get());
    s.MirrorDirection = 2;
    s.flags |= kFlagNegative;
    const uint8_t spp = p->channels;
    Image<uint8_t> im(2, 2, spp);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        uint8_t* px = im.At(x, y);
        px[0] = uint8_t(10 + x), px[1] = uint8_t(50 + y), px[2] = 100;
      }
    const Image<uint8_t> src = im;
    EXPECT_TRUE(PL_ProcessStill(p.get(), im.data.data(), im.data.data(), bits, 2, 2));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        const uint8_t* in = src.At(x, y);
        const uint8_t* out = bits == 24 ? im.At(x, 1 - y) : im.At(x, y);
        const int want[3] = {2 * in[0], in[1], in[2] - 20};  // B, G, R
        for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k], bits == 24 ? 255 - want[k] : want[k]) << x << "," << y;
      }
  }
}

TEST_F(Still, MonoStillIsAGreyImage) {
  fx.model.flags = modelflag::kMono;
  fx.params.pixelFormat = kRaw8;
  fx.params.upsideDown = true;
  auto p = fx.New<uint8_t>();
  p->settings.flags |= kFlagNegative;
  std::vector<uint8_t> in(4 * 2);
  for (size_t i = 0; i < in.size(); ++i) in[i] = uint8_t(30 * i);
  Image<uint8_t> out(4, 2, 3);
  PL_ProcessStill(p.get(), in.data(), out.data.data(), 24, 4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(out.At(x, y)[k], 255 - 30 * (y * 4 + x));
}

}  // namespace still_test
}  // namespace vantrel::pl
