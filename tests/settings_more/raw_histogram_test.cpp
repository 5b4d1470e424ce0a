// The host's histograms of raw colour frames on a pipeline object: counted
// after colour output and before level range and curve, over every band of
// the worker threads, at both sample depths; the full-depth counts follow
// every frame's finished picture.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pipeline/core/histogram.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::Owned;

constexpr int kW = 40, kH = 30;  // three workers: bands of 7 rows, 9 for the caller
constexpr uint8_t kRggb = 1;

struct Calls {
  int histogram = 0, fullDepth = 0;
  static void OnHistogram(const float*, const float*, const float*, const float*, void* ctx) {
    ++static_cast<Calls*>(ctx)->histogram;
  }
  static void OnFullDepth(const uint32_t*, uint32_t, void* ctx) { ++static_cast<Calls*>(ctx)->fullDepth; }
};

// A mosaic whose every site has its own value, so that the picture holds
// many levels in every channel.
template <typename T>
std::vector<T> Scene(int shift) {
  std::vector<T> raw(size_t(kW) * kH);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = T(((i * 37 + i / kW * 11) % 256) << shift);
  return raw;
}

template <typename T>
struct Frame {
  std::vector<uint8_t> out = std::vector<uint8_t>(PaddedPitch8(size_t(kW) * 3) * kH);
  std::vector<uint16_t> wide = std::vector<uint16_t>(PaddedPitch16(size_t(kW) * 3) * kH);
  // The colour image the stages worked on: the 16-bit one when there is one.
  const T* Image() const {
    if constexpr (sizeof(T) == 1)
      return out.data();
    else
      return wide.data();
  }
};

template <typename T>
Frame<T> Process(Pipeline<T>* p, int shift) {
  Frame<T> f;
  std::vector<T> raw = Scene<T>(shift);
  PL_ProcessRaw(p, raw.data(), f.out.data(), sizeof(T) == 2 ? f.wide.data() : nullptr, nullptr, 0, false);
  return f;
}

std::array<std::vector<float>, 4> Published(const HistogramCounts& c) {
  std::array<std::vector<float>, 4> h;
  for (int k = 0; k < 4; ++k)
    for (uint32_t n : c.bins[k]) h[size_t(k)].push_back(float(n));
  return h;
}
template <typename T>
std::array<std::vector<float>, 4> Published(const Pipeline<T>* p) {
  std::array<std::vector<float>, 4> h;
  for (int k = 0; k < 4; ++k) h[size_t(k)].assign(p->histogram[k], p->histogram[k] + 256);
  return h;
}

template <typename T>
void CountsPrecedeLevelRangeAndCurve(uint32_t processors, uint8_t format, int shift) {
  SCOPED_TRACE(testing::Message() << "depth " << 8 * sizeof(T) << ", processors " << processors);
  Fixture fx;
  fx.params.width = kW, fx.params.height = kH;
  fx.params.bayerPattern = kRggb;
  fx.params.pixelFormat = format;
  fx.model.toneCurve = 1;
  Owned<T> p = fx.New<T>();
  ASSERT_TRUE(p);
  PL_StartWith(p.get(), processors);
  PipelineSettings& s = p->settings;
  s.flags = 0;  // no curve yet
  PL_SetHSB(p.get(), 20, 150, 10);
  PL_SetContrastGamma(p.get(), 30, 80);
  Calls calls;
  p->histogramHook = {Calls::OnHistogram, &calls};
  p->histogramV2Hook = {Calls::OnFullDepth, &calls};

  p->histogramRequest = 1;
  const Frame<T> plain = Process(p.get(), shift);
  HistogramCounts whole{};
  CalcHistogram(p.get(), false, plain.Image(), kW, kH, false, whole, p->colorBgr);
  const auto expected = Published(whole);
  EXPECT_EQ(expected, Published(p.get())) << "the bands add up to the whole picture";

  s.levelLow[0] = 30, s.levelLow[1] = 20, s.levelHigh[2] = 200;
  CalcLevelRangeLut(p.get());
  s.flags |= kFlagToneComputed;
  PL_UpdateCurve(p.get());
  p->histogramRequest = 1;
  const Frame<T> ranged = Process(p.get(), shift);
  EXPECT_NE(plain.out, ranged.out) << "level range and curve reach the picture";
  EXPECT_EQ(expected, Published(p.get())) << "counted before level range and curve";

  Process(p.get(), shift);  // no request: no histogram
  EXPECT_EQ(2, calls.histogram);
  EXPECT_EQ(3, calls.fullDepth) << "the full-depth counts come with every frame";
}

TEST(RawHistogram, CountsPrecedeLevelRangeAndCurveInEveryBand) {
  for (uint32_t processors : {1u, 8u}) {
    CountsPrecedeLevelRangeAndCurve<uint8_t>(processors, kRaw8, 0);
    CountsPrecedeLevelRangeAndCurve<uint16_t>(processors, kRaw12, 4);
  }
}

}  // namespace
}  // namespace vantrel::pl
