// The whole raw-frame stage order: a synthetic Bayer scene of known colour
// patches comes out in the expected colours, splitting the colour stages
// over worker threads changes no sample, and neither does running the
// output stages inside the colour bands.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "photographs.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/kernels/simd.h"
#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
namespace photos = vantrel::test;
using Colour = std::array<int, 3>;  // R, G, B

constexpr uint8_t kRggb = 1;  // R G / G B
constexpr int kW = 32, kH = 24;
// Four patches of 16 x 12 pixels, left to right, top to bottom.
const Colour kPatches[4] = {{40, 100, 160}, {120, 60, 20}, {90, 200, 30}, {10, 20, 240}};

// Each site takes its colour's value of the patch it lies in.
template <typename T>
std::vector<T> Mosaic(int w, int h, int shift, const Colour* patches) {
  std::vector<T> raw(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Colour& c = patches[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)];
      const int site = (y & 1) * 2 + (x & 1);  // RGGB: 0 R, 1 and 2 G, 3 B
      raw[size_t(y) * w + x] = T(c[site == 0 ? 0 : site == 3 ? 2 : 1] << shift);
    }
  return raw;
}

void Configure(Fixture& fx, int w, int h, uint8_t format) {
  fx.params.width = w, fx.params.height = h;
  fx.params.bayerPattern = kRggb;
  fx.params.pixelFormat = format;
}

TEST(StageOrder, KnownSceneGivesTheExpectedColours) {
  Fixture fx;
  Configure(fx, kW, kH, kRaw8);
  auto p = fx.New<uint8_t>();
  PipelineSettings& s = p->settings;
  s.VideoDemosaic = 0, s.Hue = 0, s.Saturation = 128, s.Brightness = 0, s.Gamma = 100;
  s.MonochromeEnable = 0, s.vignetEnable = 0, s.flags = 0;
  p->wbGains[0] = 512, p->wbGains[1] = p->wbGains[2] = 256;  // red doubled
  PL_UpdateWBGain(p.get());
  const double m[9] = {0.5, 0.5, 0, 0, 1, 0, 0, 0.25, 0.75};
  std::copy(m, m + 9, p->colorMatrix);
  p->colorMatrixActive = true;
  CalcHsbMatrix(p.get());
  for (int v = 0; v < 256; ++v) p->toneTable[size_t(v)] = uint8_t(255 - v);
  s.Contrast = 10;  // any tone setting brings the chosen table in
  auto raw = Mosaic<uint8_t>(kW, kH, 0, kPatches);
  const size_t pitch = PaddedPitch8(kW * 3);
  std::vector<uint8_t> out(pitch * kH);
  PL_ProcessRaw(p.get(), raw.data(), out.data(), nullptr, nullptr, 0, false);
  for (int k = 0; k < 4; ++k) {
    const Colour& c = kPatches[k];
    const int r = std::min(2 * c[0], 255), g = c[1], b = c[2];
    const int want[3] = {255 - (r + g) / 2, 255 - g, 255 - (g + 3 * b) / 4};  // R, G, B
    const int x = (k % 2) * 16 + 8, y = (k / 2) * 12 + 6;
    // The image is bottom-up: picture row y is buffer row h - 1 - y; B, G, R in memory.
    const uint8_t* px = out.data() + size_t(kH - 1 - y) * pitch + size_t(x) * 3;
    SCOPED_TRACE(k);
    EXPECT_NEAR(px[2], want[0], 1);
    EXPECT_NEAR(px[1], want[1], 1);
    EXPECT_NEAR(px[0], want[2], 1);
  }
}

// Every stage of the colour bands on, plus the late and output stages.
template <typename T>
void EverythingOn(Pipeline<T>* p) {
  PipelineSettings& s = p->settings;
  s.VideoDemosaic = 0;
  p->wbGains[0] = 300, p->wbGains[1] = 256, p->wbGains[2] = 400;
  PL_UpdateWBGain(p);
  const double m[9] = {1.2, -0.1, -0.1, -0.2, 1.3, -0.1, 0, -0.3, 1.3};
  std::copy(m, m + 9, p->colorMatrix);
  p->colorMatrixActive = true;
  PL_SetHSB(p, 20, 150, 10);
  PL_SetContrastGamma(p, 30, 80);
  s.levelLow[0] = 10, s.levelLow[2] = 5, s.levelHigh[1] = 240;
  CalcLevelRangeLut(p);
  s.flags |= kFlagToneComputed | kFlagNegative;
  PL_UpdateCurve(p);
  s.vignetEnable = 1;
  PL_SetVignet(p, 30, 0.1);
  p->aeMarker = true;
  p->aeRect = {4, 4, 20, 14};
}

template <typename T>
std::vector<uint8_t> RunBanded(uint32_t processors, int shift, uint8_t format, std::vector<uint16_t>* wide) {
  Fixture fx;
  const int w = 40, h = 30;  // three workers: bands of 7 rows, 9 for the caller
  Configure(fx, w, h, format);
  fx.model.toneCurve = 1;
  auto p = fx.New<T>();
  EverythingOn(p.get());
  PL_StartWith(p.get(), processors);
  const Colour patches[4] = {{200, 30, 90}, {17, 250, 140}, {60, 60, 60}, {255, 128, 0}};
  std::vector<uint8_t> out;
  for (int frame = 0; frame < 2; ++frame) {  // the marker shows on the second
    auto raw = Mosaic<T>(w, h, shift, patches);
    out.assign(PaddedPitch8(size_t(w) * 3) * h, 0);
    if (wide) wide->assign(PaddedPitch16(size_t(w) * 3) * h, 0);
    PL_ProcessRaw(p.get(), raw.data(), out.data(), wide ? wide->data() : nullptr, nullptr, 0, false);
  }
  EXPECT_EQ(p->workers.count(), processors >= 8 ? 3u : processors >= 4 ? 1u : 0u);
  return out;
}

TEST(StageOrder, BandedEqualsUnbanded) {
  const auto single = RunBanded<uint8_t>(1, 0, kRaw8, nullptr);
  EXPECT_EQ(RunBanded<uint8_t>(4, 0, kRaw8, nullptr), single);
  EXPECT_EQ(RunBanded<uint8_t>(8, 0, kRaw8, nullptr), single);

  std::vector<uint16_t> wide1, wide3;
  const auto narrow1 = RunBanded<uint16_t>(1, 4, kRaw12, &wide1);
  const auto narrow3 = RunBanded<uint16_t>(8, 4, kRaw12, &wide3);
  EXPECT_EQ(narrow3, narrow1);
  EXPECT_EQ(wide3, wide1);
  std::vector<uint16_t> wideOne;
  EXPECT_EQ(RunBanded<uint16_t>(4, 4, kRaw12, &wideOne), narrow1);
  EXPECT_EQ(wideOne, wide1);
}

// One frame through every colour stage and the negative, into an 8-bit
// output and, when `wide`, a 16-bit one; `rgbMode` 1 makes `narrow` itself
// 16-bit. A second-histogram hook only reads the finished image, and while
// it is set the output stages keep their own pass over the whole frame: with
// it, the frame shows what the separate passes give.
struct OutputCase {
  uint32_t processors;
  uint32_t rgbMode;
  bool wide;
};
struct Outputs {
  std::vector<uint8_t> narrow;
  std::vector<uint16_t> wide;
};

template <typename T>
Outputs RunOutput(const std::vector<T>& raw, int w, int h, const OutputCase& c, bool separatePass) {
  Fixture fx;
  Configure(fx, w, h, sizeof(T) == 1 ? kRaw8 : kRaw12);
  fx.params.rgbMode = c.rgbMode;
  fx.model.toneCurve = 1;
  auto p = fx.New<T>();
  EverythingOn(p.get());
  p->aeMarker = false;  // the marker reads the finished image too
  if (separatePass) p->histogramV2Hook.fn = [](const uint32_t*, uint32_t, void*) {};
  PL_StartWith(p.get(), c.processors);
  Outputs o;
  const bool sixteen = sizeof(T) == 2 && c.rgbMode == 1;
  o.narrow.assign((sixteen ? 2 * PaddedPitch16(size_t(w) * 3) : PaddedPitch8(size_t(w) * 3)) * h, 0);
  if (c.wide) o.wide.assign(PaddedPitch16(size_t(w) * 3) * h, 0);
  std::vector<T> in = raw;
  PL_ProcessRaw(p.get(), in.data(), o.narrow.data(), c.wide ? o.wide.data() : nullptr, nullptr, 0, false);
  return o;
}

template <typename T>
void ExpectOutputInBandsMatches(const std::vector<T>& raw, int w, int h, const OutputCase& c) {
  const Outputs banded = RunOutput(raw, w, h, c, false), separate = RunOutput(raw, w, h, c, true);
  EXPECT_EQ(banded.narrow, separate.narrow)
      << w << " x " << h << " processors " << c.processors << " mode " << c.rgbMode << " wide " << c.wide;
  EXPECT_EQ(banded.wide, separate.wide) << w << " x " << h << " processors " << c.processors;
}

// 16-bit frames: into an 8-bit image through the pipeline's own work image,
// into both an 8-bit and the 16-bit work image, and into a 16-bit image.
constexpr OutputCase kWideCases[] = {{8, 0, false}, {4, 0, true}, {1, 1, false}};

// A photograph's centre mosaicked R G / G B, widened to 12 bits for T = uint16_t.
template <typename T>
std::vector<T> PhotoMosaic(const photos::Photo& photo, int w, int h) {
  const int x0 = (photo.width - w) / 2, y0 = (photo.height - h) / 2;
  std::vector<T> raw(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int site = (y & 1) * 2 + (x & 1);  // 0 R, 1 and 2 G, 3 B; the photograph is B, G, R
      const uint32_t v = photo.At(x0 + x, y0 + y)[site == 0 ? 2 : site == 3 ? 0 : 1];
      raw[size_t(y) * w + x] = T(sizeof(T) == 1 ? v : v << 4 | v >> 4);
    }
  return raw;
}

// Rows of 1,000 pixels make several blocks of rows in every band.
TEST(StageOrder, OutputInBandsEqualsTheSeparatePassOnPhotographs) {
  const int read = photos::ForEachPhoto([](size_t i, const photos::Photo& photo) {
    const int w = std::min(photo.width, 1000) & ~1, h = std::min(photo.height, 90) & ~1;
    ExpectOutputInBandsMatches(PhotoMosaic<uint8_t>(photo, w, h), w, h, {i % 2 ? 8u : 1u, 0, false});
    ExpectOutputInBandsMatches(PhotoMosaic<uint16_t>(photo, w, h), w, h, kWideCases[i % 3]);
  });
  if (read == 0) GTEST_SKIP() << "scikit-image's photographs are not installed";
}

// Frames narrower than a vector step, bands of one row, odd sizes.
TEST(StageOrder, OutputInBandsEqualsTheSeparatePassAtEdgeSizes) {
  struct Size {
    int w, h;
  };
  const Colour patches[4] = {{200, 30, 90}, {17, 250, 140}, {60, 60, 60}, {255, 128, 0}};
  for (const Size z : {Size{5, 5}, Size{7, 9}, Size{4, 3}, Size{33, 8}, Size{1, 2}}) {
    for (const uint32_t processors : {1u, 8u})
      ExpectOutputInBandsMatches(Mosaic<uint8_t>(z.w, z.h, 0, patches), z.w, z.h, {processors, 0, false});
    for (const OutputCase& c : kWideCases)
      ExpectOutputInBandsMatches(Mosaic<uint16_t>(z.w, z.h, 4, patches), z.w, z.h, c);
  }
}

TEST(StageOrder, AeMarkerInvertsTheRectangleThreeFramesInFour) {
  Fixture fx;
  Configure(fx, 8, 6, kRaw8);
  auto p = fx.New<uint8_t>();
  p->settings.flags = 0;
  p->aeMarker = true;
  p->aeRect = {2, 1, 4, 2};  // picture row 1 is buffer row 4
  const size_t pitch = PaddedPitch8(8 * 3);
  std::vector<uint8_t> plain;
  for (int frame = 1; frame <= 5; ++frame) {
    std::vector<uint8_t> raw(48, 100), out(pitch * 6);
    PL_ProcessRaw(p.get(), raw.data(), out.data(), nullptr, nullptr, 0, false);
    if (frame == 1) plain = out;
    const bool marked = frame % 4 != 1;
    SCOPED_TRACE(frame);
    for (size_t i = 0; i < out.size(); ++i) {
      const size_t row = i / pitch, x = (i % pitch) / 3;
      const bool inside = row == 4 && x >= 2 && x < 4;
      ASSERT_EQ(out[i], marked && inside ? 255 - plain[i] : plain[i]) << i;
    }
  }
}

}  // namespace
}  // namespace vantrel::pl
