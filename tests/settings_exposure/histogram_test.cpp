// The host's histograms on known images: bins, luma weights, the shift of
// deep samples, the full-depth counts and the request word's one-shot bit.
#include "pipeline/core/histogram.h"

#include <gtest/gtest.h>

#include <vector>

#include "pipeline/pipeline_fixture.h"
#include "settings_exposure/full_depth_seen.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::FullDepthSeen;

// Every pixel white: luma 255 x (0.299 + 0.587 + 0.114) adds up to 255.0
// exactly, so all four histograms hold every pixel in bin 255.
TEST(Histogram, WhiteColourFrameFillsTheTopBins) {
  Fixture f;
  auto p = f.New<uint8_t>();
  ASSERT_TRUE(p);
  const int w = 5, h = 3;
  const size_t pitch = (size_t(w) * p->channels + 3) & ~size_t{3};
  std::vector<uint8_t> img(pitch * h, 255);
  HistogramCounts counts;
  CalcHistogram(p.get(), false, img.data(), w, h, true, counts, true);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(float(w * h), p->histogram[k][255]) << k;
    EXPECT_EQ(0.0f, p->histogram[k][254]) << k;
  }
}

// R and B trade places with the byte order; luma weighs each channel.
TEST(Histogram, ColourChannelsFollowTheByteOrder) {
  Fixture f;
  auto p = f.New<uint8_t>();
  ASSERT_TRUE(p);
  ASSERT_EQ(3, p->channels);
  std::vector<uint8_t> img = {200, 100, 10, 0};  // one pixel, padded
  for (bool bgr : {false, true}) {
    HistogramCounts counts;
    CalcHistogram(p.get(), false, img.data(), 1, 1, false, counts, bgr);
    const uint32_t r = bgr ? 10 : 200, b = bgr ? 200 : 10;
    EXPECT_EQ(1u, counts.bins[1][r]);
    EXPECT_EQ(1u, counts.bins[2][100]);
    EXPECT_EQ(1u, counts.bins[3][b]);
    const uint32_t luma = uint32_t(p->lumaWeight[0][r] + p->lumaWeight[1][100] + p->lumaWeight[2][b]);
    EXPECT_EQ(1u, counts.bins[0][luma]) << bgr;
  }
}

// A 12-bit grey image: 256 bins of sample >> 4, 4096 full-depth bins with
// the grey mark in the depth word; one request serves one frame.
TEST(Histogram, DeepGreyFrameShiftsAndCountsAtFullDepth) {
  Fixture f;
  f.params.pixelFormat = 2;  // RAW12
  auto p = f.New<uint16_t>();
  ASSERT_TRUE(p);
  ASSERT_EQ(12, p->bitDepth);
  const uint8_t spp = p->channels;
  const int w = 4, h = 2;
  const size_t pitch = (size_t(w) * spp * 2 + 3) / 4 * 4 / 2;
  std::vector<uint16_t> img(pitch * h, 0);
  const uint16_t values[4] = {0, 15, 16, 4095};
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) img[size_t(r) * pitch + size_t(c) * spp] = values[c];

  FullDepthSeen v2;
  p->histogramV2Hook = {FullDepthSeen::On, &v2};
  int calls = 0;
  p->histogramHook = {
      [](const float*, const float*, const float*, const float*, void* ctx) { ++*static_cast<int*>(ctx); }, &calls};
  p->histogramRequest = 1;
  HistogramPoint(p.get(), img.data(), w, h, true);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(4.0f, p->histogram[k][0]) << "0 and 15 share bin 0";
    EXPECT_EQ(2.0f, p->histogram[k][1]);
    EXPECT_EQ(2.0f, p->histogram[k][255]);
  }
  EXPECT_EQ(1, calls);
  EXPECT_EQ(0x800Cu, v2.depth);
  EXPECT_EQ(2u, v2.counts[15]);
  EXPECT_EQ(2u, v2.counts[4095]);

  // The one-shot request is used up; the full-depth callback keeps running.
  v2.counts.clear();
  HistogramPoint(p.get(), img.data(), w, h, true);
  EXPECT_EQ(1, calls);
  EXPECT_EQ(2u, v2.counts.at(16));
  p->histogramRequest = 3;
  HistogramPoint(p.get(), img.data(), w, h, true);
  HistogramPoint(p.get(), img.data(), w, h, true);
  EXPECT_EQ(3, calls) << "bit 1 keeps the request for every frame";
}

}  // namespace
}  // namespace vantrel::pl
