// The full-depth histogram the pipeline hands its callback with every
// frame: three arrays of 2^depth counters, red, green and blue, whichever
// byte order the picture has, at 8 and 12 bits; the same channels as the
// 256-bin histogram of the same frame.
#include <gtest/gtest.h>

#include <vector>

#include "pipeline/core/histogram.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/kernels/simd.h"
#include "pipeline/pipeline_fixture.h"
#include "settings_exposure/full_depth_seen.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::FullDepthSeen;
using test::Owned;

template <typename T>
Owned<T> ColourPipeline(Fixture& f, uint8_t format, bool bgr, FullDepthSeen* seen) {
  f.params.pixelFormat = format;
  Owned<T> p = f.New<T>();
  if (!p) return p;
  PL_SetByteOrder(p.get(), bgr);
  p->histogramV2Hook = {FullDepthSeen::On, seen};
  return p;
}

// Every pixel red 200, green 100, blue 10, laid out in the picture's byte
// order: each count lands in its own channel's array at its own level.
template <typename T>
void OnePixelColour(uint8_t format, bool bgr) {
  SCOPED_TRACE(testing::Message() << 8 * sizeof(T) << "-bit samples, " << (bgr ? "BGR" : "RGB"));
  Fixture f;
  FullDepthSeen seen;
  Owned<T> p = ColourPipeline<T>(f, format, bgr, &seen);
  ASSERT_TRUE(p);
  ASSERT_EQ(3, p->channels);
  const int w = 3, h = 2;
  const size_t pitch = sizeof(T) == 1 ? PaddedPitch8(size_t(w) * 3) : PaddedPitch16(size_t(w) * 3);
  std::vector<T> img(pitch * h, 0);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      T* px = &img[size_t(r) * pitch + size_t(c) * 3];
      px[bgr ? 2 : 0] = 200, px[1] = 100, px[bgr ? 0 : 2] = 10;
    }
  p->histogramRequest = 1;
  HistogramPoint(p.get(), img.data(), w, h, false);
  ASSERT_EQ(1, seen.calls);
  ASSERT_EQ(uint32_t{p->bitDepth}, seen.depth) << "a colour frame's depth word carries no grey mark";
  const uint32_t bins = 1u << p->bitDepth;
  const uint32_t pixels = w * h;
  EXPECT_EQ(pixels, seen.counts[200]) << "red";
  EXPECT_EQ(pixels, seen.counts[bins + 100]) << "green";
  EXPECT_EQ(pixels, seen.counts[2 * bins + 10]) << "blue";
  // The 256-bin histogram of the same frame agrees, channel by channel.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(seen.Folded(k), std::vector<float>(p->histogram[k + 1], p->histogram[k + 1] + 256)) << k;
}

TEST(FullDepthHistogram, ChannelsFollowTheByteOrder) {
  for (bool bgr : {true, false}) {
    OnePixelColour<uint8_t>(kRaw8, bgr);
    OnePixelColour<uint16_t>(kRaw12, bgr);
  }
}

// A raw colour frame whose red sites are bright and blue sites dark, through
// the whole frame processing: the full-depth arrays, folded to 256 bins, are
// the 256-bin histogram's red, green and blue of the same frame.
template <typename T>
void RawColourFrame(uint8_t format, int shift, bool bgr) {
  SCOPED_TRACE(testing::Message() << 8 * sizeof(T) << "-bit samples, " << (bgr ? "BGR" : "RGB"));
  constexpr int kW = 32, kH = 24;
  Fixture f;
  f.params.width = kW, f.params.height = kH;
  f.params.bayerPattern = 1;  // RGGB
  FullDepthSeen seen;
  Owned<T> p = ColourPipeline<T>(f, format, bgr, &seen);
  ASSERT_TRUE(p);
  PL_StartWith(p.get(), 1);
  std::vector<T> raw(size_t(kW) * kH);
  for (int r = 0; r < kH; ++r)
    for (int c = 0; c < kW; ++c) {
      const bool red = r % 2 == 0 && c % 2 == 0, blue = r % 2 == 1 && c % 2 == 1;
      raw[size_t(r) * kW + c] = T((red ? 180 + c : blue ? 20 + r : 90 + (r + c) % 8) << shift);
    }
  std::vector<uint8_t> out(PaddedPitch8(size_t(kW) * 3) * kH);
  std::vector<uint16_t> wide(PaddedPitch16(size_t(kW) * 3) * kH);
  p->histogramRequest = 1;
  ASSERT_EQ(S_OK,
            PL_ProcessRaw(p.get(), raw.data(), out.data(), sizeof(T) == 2 ? wide.data() : nullptr, nullptr, 0, false));
  ASSERT_EQ(1, seen.calls);
  ASSERT_EQ(uint32_t{p->bitDepth}, seen.depth);
  std::vector<float> channels[3];
  for (int k = 0; k < 3; ++k) channels[k].assign(p->histogram[k + 1], p->histogram[k + 1] + 256);
  ASSERT_NE(channels[0], channels[2]) << "red and blue differ, so a swap shows";
  for (int k = 0; k < 3; ++k) EXPECT_EQ(channels[k], seen.Folded(k)) << k;
}

TEST(FullDepthHistogram, RawColourFramesCountTheChannelsOfTheirPicture) {
  for (bool bgr : {true, false}) {
    RawColourFrame<uint8_t>(kRaw8, 0, bgr);
    RawColourFrame<uint16_t>(kRaw12, 4, bgr);
  }
}

}  // namespace
}  // namespace vantrel::pl
