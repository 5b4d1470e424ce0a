#include "pipeline/kernels/demosaic.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pipeline/demosaic_helpers.h"
#include "pipeline/kernels/demosaic_ahd.h"
#include "pipeline/photographs.h"
#include "pipeline/simd_levels.h"

namespace vantrel::pl {
namespace {

using test::Job;

// Every method of the library on one frame.
template <typename T>
void RunMethod(int method, const BayerFrame<T>& f, const RowBands& bands = {}) {
  AhdBuffers<T> work;
  switch (method) {
    case 0:
      return DemosaicBilinear(f, bands);
    case 1:
      return DemosaicVng(f, bands);
    case 2:
      return DemosaicPpg(f, bands);
    default:
      return DemosaicAhd(f, work, bands);
  }
}

// Every method in a given form.
template <typename T>
void RunMethodAt(int method, SimdLevel level, const BayerFrame<T>& f, const RowBands& bands = {}) {
  AhdBuffers<T> work;
  switch (method) {
    case 0:
      return DemosaicBilinearAt(level, f, bands);
    case 1:
      return DemosaicVngAt(level, f, bands);
    case 2:
      return DemosaicPpgAt(level, f, bands);
    default:
      return DemosaicAhdAt(level, f, work, bands);
  }
}

template <typename T>
void ExpectFlat(int method, T v, uint8_t bits) {
  for (uint8_t pattern = 0; pattern < 4; ++pattern) {
    Job<T> j(9, 8, pattern, 4, true, bits);
    std::fill(j.raw.begin(), j.raw.end(), v);
    RunMethod(method, j.frame);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 9; ++x) {
        const T* p = j.Pixel(x, y);
        ASSERT_TRUE(p[0] == v && p[1] == v && p[2] == v) << method << " " << int(pattern) << " " << x << "," << y;
        ASSERT_EQ(p[3], T(0xA5));  // the fourth channel is never written
      }
  }
}

// A flat mosaic gives v everywhere (AHD: its green candidate
// 3 (v >> 1) - 2 (v >> 2) is v when v is a multiple of 4).
TEST(Demosaic, FlatFrameGivesItsValueByEveryMethod) {
  for (int method = 0; method < 4; ++method) {
    ExpectFlat<uint8_t>(method, 200, 8);
    ExpectFlat<uint16_t>(method, 4000, 12);
  }
}

TEST(Demosaic, BilinearGreenSiteAveragesWithUpperLeftGreen) {
  Job<uint8_t> j(6, 6, 1, 3, true, 8);  // R G / G B: (3, 2) is green
  std::fill(j.raw.begin(), j.raw.end(), 10);
  j.raw[2 * 6 + 3] = 100;
  j.raw[1 * 6 + 2] = 50;
  DemosaicBilinear(j.frame);
  EXPECT_EQ(j.Pixel(3, 2)[1], 75);
}

// A red site above a flat surround: all eight gradients are |v - c|, every
// direction is kept, green = c + (8 v - 8 ((c + v) >> 1)) / 8.
TEST(Demosaic, VngEqualGradientsKeepEveryDirection) {
  Job<uint8_t> j(7, 7, 1, 3, true, 8);
  std::fill(j.raw.begin(), j.raw.end(), 50);
  j.raw[2 * 7 + 2] = 101;  // (2, 2) is red
  DemosaicVng(j.frame);
  EXPECT_EQ(j.Pixel(2, 2)[2], 101);  // own colour in BGR order
  EXPECT_EQ(j.Pixel(2, 2)[1], 76);
  EXPECT_EQ(j.Pixel(2, 2)[0], 76);
}

TEST(Demosaic, VngSixteenBitClampsInterpolatedButKeepsOwnSample) {
  Job<uint16_t> j(8, 8, 1, 3, true, 12);
  for (size_t i = 0; i < j.raw.size(); ++i) j.raw[i] = uint16_t(i % 3 ? 4095 : 100);
  j.raw[3 * 8 + 3] = 5000;  // (3, 3) is a blue site above the depth
  DemosaicVng(j.frame);
  EXPECT_EQ(j.Pixel(3, 3)[0], 5000);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x)
      for (int c = 0; c < 3; ++c) {
        if (x != 3 || y != 3) {
          EXPECT_LE(j.Pixel(x, y)[c], 4095);
        }
      }
}

TEST(Demosaic, SmallFramesGetBorderOnlyOrNothing) {
  for (int method = 0; method < 4; ++method) {
    Job<uint8_t> four(4, 4, 2, 3, true, 8);
    for (size_t i = 0; i < four.raw.size(); ++i) four.raw[i] = uint8_t(10 * i);
    RunMethod(method, four.frame);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(four.Pixel(x, y)[four.frame.Site(x, y)], four.raw[y * 4 + x]);
    // Corner (0, 0) of B G / G R: green is the mean of (1, 0) and (0, 1), red is (1, 1).
    EXPECT_EQ(four.Pixel(0, 0)[1], (10 + 40) / 2);
    EXPECT_EQ(four.Pixel(0, 0)[2], 50);
    Job<uint8_t> thin(3, 8, 2, 3, true, 8);
    RunMethod(method, thin.frame);
    EXPECT_TRUE(std::all_of(thin.out.begin(), thin.out.end(), [](uint8_t v) { return v == 0xA5; }));
  }
}

// The two-pixel frame that every method fills alike, against the rule
// written out neighbour by neighbour: each colour but the site's own is the
// mean of that colour's neighbours inside the frame, limited to the depth's
// largest sample; the pixels inside are not touched. Every pattern, both
// site orders, frames from the smallest that has a border on, odd ones
// among them, 16-bit samples above the depth.
template <typename T>
void ExpectBorderMatches(int w, int h, uint8_t pattern, uint8_t bits, const uint8_t* sites) {
  const uint8_t channels = (w + h) % 2 ? 4 : 3;
  Job<T> j(w, h, pattern, channels, pattern & 1, bits, T(0xA5), sites);
  const uint32_t drawn = sizeof(T) == 1 ? 255 : SampleMax<T>(bits) + 600;  // the mean of large ones is clamped
  j.SetRaw(test::RandomSamples<T>(j.raw.size(), drawn, uint32_t(w * 16 + h + pattern)));
  DemosaicBorder(j.frame);
  const uint32_t max = SampleMax<T>(bits);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const T* p = j.Pixel(x, y);
      if (x >= 2 && x < w - 2 && y >= 2 && y < h - 2) {
        ASSERT_TRUE(std::all_of(p, p + channels, [](T v) { return v == T(0xA5); })) << x << "," << y;
        continue;
      }
      uint32_t sum[3] = {}, count[3] = {};
      for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx)
          if ((nx != x || ny != y) && nx >= 0 && ny >= 0 && nx < w && ny < h) {
            sum[j.frame.Site(nx, ny)] += j.raw[size_t(ny) * w + nx];
            ++count[j.frame.Site(nx, ny)];
          }
      for (int c = 0; c < 3; ++c) {
        const uint32_t want = c == j.frame.Site(x, y) ? j.raw[size_t(y) * w + x]
                              : count[c]              ? std::min(sum[c] / count[c], max)
                                                      : 0;
        ASSERT_EQ(p[c], want) << w << "x" << h << " pattern " << int(pattern) << " at " << x << "," << y << " c " << c;
      }
      if (channels == 4) {
        ASSERT_EQ(p[3], T(0xA5));
      }
    }
}

TEST(Demosaic, BorderIsTheMeanOfEachColoursNeighboursInside) {
  for (const uint8_t* sites : {test::kBgrSites, test::kRgbSites})
    for (uint8_t pattern = 0; pattern < 4; ++pattern)
      for (int w : {4, 5, 6, 7, 8, 9, 70, 133})
        for (int h : {4, 5, 7}) {
          ExpectBorderMatches<uint8_t>(w, h, pattern, 8, sites);
          ExpectBorderMatches<uint16_t>(w, h, pattern, 12, sites);
          // Sums of full 16-bit samples, the largest the divisions see.
          ExpectBorderMatches<uint16_t>(w, h, pattern, 16, sites);
        }
}

TEST(Demosaic, BottomUpOutputIsTheTopDownImageTurned) {
  for (int method = 0; method < 4; ++method) {
    Job<uint8_t> down(11, 9, 3, 3, true, 8), up(11, 9, 3, 3, false, 8);
    down.SetRaw(test::RandomSamples<uint8_t>(down.raw.size(), 255, 7));
    up.SetRaw(down.raw);
    RunMethod(method, down.frame);
    RunMethod(method, up.frame);
    const size_t pitch = down.frame.Pitch();
    for (int y = 0; y < 9; ++y)
      ASSERT_TRUE(std::equal(down.out.begin() + y * pitch, down.out.begin() + (y + 1) * pitch,
                             up.out.begin() + (8 - y) * pitch))
          << method << " row " << y;
  }
}

// The two byte orders give the same image with red and blue exchanged.
TEST(Demosaic, RgbOrderSwapsRedAndBlue) {
  for (int method = 0; method < 4; ++method) {
    Job<uint16_t> bgr(10, 10, 0, 3, true, 10), rgb(10, 10, 0, 3, true, 10, 0xA5, test::kRgbSites);
    bgr.SetRaw(test::RandomSamples<uint16_t>(bgr.raw.size(), 1023, 3));
    rgb.SetRaw(bgr.raw);
    RunMethod(method, bgr.frame);
    RunMethod(method, rgb.frame);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_TRUE(bgr.Pixel(x, y)[0] == rgb.Pixel(x, y)[2] && bgr.Pixel(x, y)[2] == rgb.Pixel(x, y)[0] &&
                    bgr.Pixel(x, y)[1] == rgb.Pixel(x, y)[1]);
  }
}

template <typename T>
void ExpectFastPathsMatch(uint8_t bits) {
  for (uint8_t pattern = 0; pattern < 4; ++pattern)
    for (uint8_t channels : {3, 4})
      for (int method = 0; method < 4; ++method) {
        const int w = 157, h = 13;  // runs plus a scalar tail, odd sizes
        Job<T> plain(w, h, pattern, channels, pattern & 1, bits);
        plain.SetRaw(test::RandomSamples<T>(plain.raw.size(), SampleMax<T>(bits), pattern + 11));
        RunMethodAt(method, SimdLevel::kScalar, plain.frame);
        for (SimdLevel level : test::RunnableLevels()) {
          Job<T> fast(w, h, pattern, channels, pattern & 1, bits);
          fast.SetRaw(plain.raw);
          RunMethodAt(method, level, fast.frame, test::ThreadBands(3));
          ASSERT_EQ(fast.out, plain.out) << test::LevelName(level) << " method " << method << " pattern "
                                         << int(pattern);
        }
      }
}

TEST(Demosaic, VectorAndBandedPathsEqualThePlainOne) {
  ExpectFastPathsMatch<uint8_t>(8);
  ExpectFastPathsMatch<uint16_t>(16);
  ExpectFastPathsMatch<uint16_t>(12);
}

// Frame sizes around the vector steps (64, 16 and 8 pixels for bilinear, chunks
// of 64 columns for VNG, the last one overlapping the one before by up to 63)
// and samples at the extremes: 16-bit raw samples
// above the bit depth, and frames of only 0 and the largest sample, whose
// gradients and sums are the largest the kernels meet.
struct EdgeCase {
  int width, height;
  uint8_t bits;
  uint32_t sampleMax;  // largest raw sample drawn
  bool extremes;       // only 0 and sampleMax
};

template <typename T>
void ExpectEdgeCaseMatches(const EdgeCase& c) {
  for (uint8_t pattern = 0; pattern < 4; ++pattern)
    for (int method = 0; method < 4; ++method) {
      std::vector<T> raw = test::RandomSamples<T>(size_t(c.width) * c.height, c.sampleMax, pattern + 5u * c.width);
      if (c.extremes)
        for (T& v : raw) v = v > c.sampleMax / 2 ? T(c.sampleMax) : T(0);
      const uint8_t channels = (pattern & 2) ? 4 : 3;
      Job<T> plain(c.width, c.height, pattern, channels, !(pattern & 1), c.bits);
      plain.SetRaw(raw);
      RunMethodAt(method, SimdLevel::kScalar, plain.frame);
      for (SimdLevel level : test::RunnableLevels()) {
        Job<T> fast(c.width, c.height, pattern, channels, !(pattern & 1), c.bits);
        fast.SetRaw(raw);
        RunMethodAt(method, level, fast.frame, test::ThreadBands(2));
        ASSERT_EQ(fast.out, plain.out) << test::LevelName(level) << " method " << method << " pattern " << int(pattern)
                                       << " " << c.width << "x" << c.height;
      }
    }
}

TEST(Demosaic, VectorPathsEqualThePlainOneAtEdgeSizesAndSamples) {
  static const EdgeCase k8[] = {
      {5, 5, 8, 255, false}, {20, 6, 8, 255, false}, {21, 7, 8, 255, true}, {68, 6, 8, 255, false},
      {69, 9, 8, 255, true}, {70, 8, 8, 255, false}, {99, 6, 8, 255, true}, {134, 10, 8, 255, true},
  };
  static const EdgeCase k16[] = {
      {19, 7, 12, 65535, false}, {69, 9, 12, 65535, true},   {70, 6, 16, 65535, true},
      {100, 7, 12, 4095, false}, {133, 8, 16, 65535, false}, {134, 9, 10, 1023, true},
  };
  for (const EdgeCase& c : k8) ExpectEdgeCaseMatches<uint8_t>(c);
  for (const EdgeCase& c : k16) ExpectEdgeCaseMatches<uint16_t>(c);
}

// A photograph's centre mosaicked in `pattern`, 8-bit samples widened to
// `bits`.
template <typename T>
std::vector<T> MosaicOf(const test::Photo& photo, int w, int h, uint8_t pattern, uint8_t bits) {
  const int x0 = (photo.width - w) / 2, y0 = (photo.height - h) / 2;
  std::vector<T> raw(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = photo.At(x0 + x, y0 + y)[test::kBgrSites[pattern * 4 + (x & 1) * 2 + (y & 1)]];
      raw[size_t(y) * w + x] = T(bits > 8 ? (v << (bits - 8)) | (v >> (16 - bits)) : v);
    }
  return raw;
}

// Real photographs (scikit-image's pictures): their edges and textures drive
// the direction choices, the homogeneity maps and the refinement far more
// than noise does. Every fast form, on uneven bands, gives the plain image.
template <typename T>
void ExpectPhotoMatches(const test::Photo& photo, uint8_t pattern, uint8_t bits, uint8_t channels) {
  const int w = std::min(photo.width, 101), h = std::min(photo.height, 67);
  const std::vector<T> raw = MosaicOf<T>(photo, w, h, pattern, bits);
  for (int method = 0; method < 4; ++method) {
    Job<T> plain(w, h, pattern, channels, pattern & 1, bits);
    plain.SetRaw(raw);
    RunMethodAt(method, SimdLevel::kScalar, plain.frame);
    // The baseline form and the best one this machine runs.
    for (SimdLevel level : {SimdLevel::kSse2, test::RunnableLevels().back()}) {
      Job<T> fast(w, h, pattern, channels, pattern & 1, bits);
      fast.SetRaw(raw);
      RunMethodAt(method, level, fast.frame, test::ThreadBands(4));
      ASSERT_EQ(fast.out, plain.out) << test::LevelName(level) << " method " << method << " bits " << int(bits);
    }
  }
}

TEST(Demosaic, FastFormsEqualThePlainOneOnPhotographs) {
  const int read = test::ForEachPhoto([](size_t i, const test::Photo& photo) {
    const uint8_t pattern = uint8_t(i & 3);
    if (i % 2)
      ExpectPhotoMatches<uint16_t>(photo, pattern, 12, 4);
    else
      ExpectPhotoMatches<uint8_t>(photo, pattern, 8, 3);
  });
  if (read == 0) GTEST_SKIP() << "scikit-image's pictures are not installed";
}

TEST(Demosaic, PpgBandedEqualsSingleThreaded) {
  Job<uint16_t> one(41, 37, 1, 4, false, 16), banded(41, 37, 1, 4, false, 16);
  one.SetRaw(test::RandomSamples<uint16_t>(one.raw.size(), 65535, 5));  // large hue-transit products
  banded.SetRaw(one.raw);
  DemosaicPpg(one.frame);
  DemosaicPpg(banded.frame, test::ThreadBands(4));
  EXPECT_EQ(one.out, banded.out);
}

// The stage order's bilinear demosaic a few output rows at a time, border
// rows and columns included, against the plain frame pass: odd sizes (whose
// interior goes over the border fill), widths around the vector steps,
// blocks of one to three rows (the fast form walks a block's rows in
// column strips), both row orders, both depths.
TEST(Demosaic, BilinearOutputRowsInBlocksEqualThePlainFramePass) {
  const auto expect = [](auto sample, int w, int h, bool topDown, int block) {
    using T = decltype(sample);
    const uint8_t bits = sizeof(T) == 1 ? 8 : 12;
    Job<T> frame(w, h, 2, 3, topDown, bits), rows(w, h, 2, 3, topDown, bits);
    frame.SetRaw(test::RandomSamples<T>(frame.raw.size(), SampleMax<T>(bits), 21u + uint32_t(w)));
    rows.SetRaw(frame.raw);
    DemosaicBilinearAt(SimdLevel::kScalar, frame.frame);
    for (int first = 0; first < h; first += block)
      DemosaicBilinearOutputRows(test::RunnableLevels().back(), rows.frame, first, std::min(block, h - first));
    EXPECT_EQ(rows.out, frame.out) << w << "x" << h << " top-down " << topDown << " bits " << int(bits) << " block "
                                   << block;
  };
  struct Size {
    int w, h;
  };
  for (const Size z : {Size{4, 4}, Size{5, 5}, Size{7, 9}, Size{33, 8}, Size{70, 13}, Size{37, 6}, Size{101, 7}})
    for (const bool topDown : {false, true})
      for (const int block : {1, 2, 3}) {
        expect(uint8_t{}, z.w, z.h, topDown, block);
        expect(uint16_t{}, z.w, z.h, topDown, block);
      }
}

// A frame of 16 MB or more goes past the caches from the first pixel of a
// row whose output is 64-byte aligned: uneven rows (each row starts at
// another alignment) at both depths, in bands.
TEST(Demosaic, BilinearStreamedFrameEqualsThePlainOne) {
  const auto expect = [](auto sample, int w, int h, uint8_t bits) {
    using T = decltype(sample);
    Job<T> plain(w, h, 1, 3, true, bits), fast(w, h, 1, 3, true, bits);
    ASSERT_GE(plain.out.size() * sizeof(T), size_t(16) << 20);
    plain.SetRaw(test::RandomSamples<T>(plain.raw.size(), SampleMax<T>(bits), 9));
    fast.SetRaw(plain.raw);
    DemosaicBilinearAt(SimdLevel::kScalar, plain.frame);
    DemosaicBilinearAt(test::RunnableLevels().back(), fast.frame, test::ThreadBands(3));
    EXPECT_EQ(fast.out, plain.out) << "bits " << int(bits);
  };
  expect(uint8_t{}, 2371, 2360, 8);
  expect(uint16_t{}, 1683, 1670, 12);
}

// The 8-bit bilinear rows handed over as channel rows, then the rest of
// each row into the frame, give the plain pass's pixels: every pattern (both
// red-or-blue channels at both column parities), both row orders, widths
// whose interior is a few 64-pixel steps and some pixels more (the last step
// overlaps the one before), exactly one or two steps, or short of one, and
// samples both uniform and drawn from values around the carries of sums of
// two and four (odd and even neighbours, 0 and 255), where a mean that loses
// or keeps the wrong half shows.
TEST(Demosaic, BilinearChannelRowsEqualThePlainPixels) {
  static const uint8_t kCarries[] = {0, 1, 2, 3, 126, 127, 128, 129, 252, 253, 254, 255};
  constexpr int h = 9;
  for (const int w : {197, 131, 67, 66, 65})
    for (const bool carries : {false, true})
      for (uint8_t pattern = 0; pattern < 4; ++pattern)
        for (const bool topDown : {false, true}) {
          std::vector<uint8_t> raw = test::RandomSamples<uint8_t>(size_t(w) * h, 255, 3u + pattern);
          if (carries)
            for (uint8_t& v : raw) v = kCarries[v % std::size(kCarries)];
          Job<uint8_t> plain(w, h, pattern, 3, topDown, 8), fast(w, h, pattern, 3, topDown, 8);
          plain.SetRaw(raw);
          fast.SetRaw(raw);
          DemosaicBilinearAt(SimdLevel::kScalar, plain.frame);
          std::vector<uint8_t> planes(3 * size_t(w), 0x5A);
          uint8_t* const plane[3] = {planes.data(), planes.data() + w, planes.data() + 2 * w};
          for (int y = 0; y < h; ++y) {
            const size_t n = DemosaicBilinearRowPlanes(test::RunnableLevels().back(), fast.frame, y, plane);
            DemosaicBilinearRowAfter(test::RunnableLevels().back(), fast.frame, y, 2 + int(n));
            ASSERT_LE(2 + n, size_t(w));
            for (int x = 0; x < w; ++x)
              for (int c = 0; c < 3; ++c) {
                const bool inPlanes = x >= 2 && size_t(x) < 2 + n;
                const uint8_t got = inPlanes ? plane[c][x - 2] : fast.Pixel(x, y)[c];
                ASSERT_EQ(int(got), int(plain.Pixel(x, y)[c]))
                    << "width " << w << " pattern " << int(pattern) << " top-down " << topDown << " carries " << carries
                    << " at " << x << "," << y << " channel " << c << (inPlanes ? " (channel row)" : "");
              }
          }
        }
}

// The 8-bit vector PPG works out each inner pixel from the raw frame and
// leaves a ring of two pixels inside the passes' region to them: every
// pattern, both row orders, a depth below 8 bits, the smallest frame it
// takes and widths that end its 16- or 32-pixel steps early or late.
TEST(Demosaic, PpgVectorFormEqualsThePassesOnEveryPattern) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{40, 9}, Size{77, 23}, Size{103, 12}})
    for (uint8_t pattern = 0; pattern < 4; ++pattern)
      for (const bool topDown : {false, true})
        for (const uint8_t bits : {uint8_t(8), uint8_t(7)}) {
          Job<uint8_t> plain(size.width, size.height, pattern, 3, topDown, bits);
          plain.SetRaw(test::RandomSamples<uint8_t>(plain.raw.size(), SampleMax<uint8_t>(bits), 3u + pattern));
          Job<uint8_t> fast(size.width, size.height, pattern, 3, topDown, bits);
          fast.SetRaw(plain.raw);
          DemosaicPpgAt(SimdLevel::kScalar, plain.frame);
          DemosaicPpgAt(test::RunnableLevels().back(), fast.frame, test::ThreadBands(3));
          ASSERT_EQ(fast.out, plain.out) << size.width << "x" << size.height << " pattern " << int(pattern)
                                         << " top-down " << topDown << " bits " << int(bits);
        }
}

// Bands that run one after another on the calling thread, as a runner with
// no free worker does.
RowBands SerialBands(int bands) {
  return [bands](int rows, const RowBody& body) {
    for (int b = 0, first = 0; b < bands; ++b) {
      const int n = b == bands - 1 ? rows - first : rows / bands;
      body(first, n);
      first += n;
    }
  };
}

// Bands on threads that start their bodies together, so that their rows
// interleave from the first one.
RowBands TogetherBands(int bands) {
  return [bands](int rows, const RowBody& body) {
    std::atomic<int> arrived{0};
    std::vector<std::thread> threads;
    for (int b = 0, first = 0; b < bands; ++b) {
      const int n = b == bands - 1 ? rows - first : rows / bands;
      threads.emplace_back([&, first, n] {
        arrived.fetch_add(1);
        while (arrived.load() < bands) std::this_thread::yield();
        body(first, n);
      });
      first += n;
    }
    for (auto& t : threads) t.join();
  };
}

// Every AHD pass runs in bands, the refinement as a wavefront of runs; on
// threads, together or not, or one band after another, with rows of one run of pixels or of
// several, both depths, every pattern and both row orders give the
// one-thread image.
template <typename T>
void ExpectAhdBandedSame(int width, int height, uint8_t pattern, bool topDown, uint8_t bits, const RowBands& bands) {
  Job<T> one(width, height, pattern, 3, topDown, bits), banded(width, height, pattern, 3, topDown, bits);
  one.SetRaw(test::RandomSamples<T>(one.raw.size(), SampleMax<T>(bits), 11 + pattern));
  banded.SetRaw(one.raw);
  AhdBuffers<T> a, b;
  const SimdLevel fastest = test::RunnableLevels().back();
  DemosaicAhdAt(fastest, one.frame, a);
  DemosaicAhdAt(fastest, banded.frame, b, bands);
  EXPECT_EQ(one.out, banded.out) << width << "x" << height << ", pattern " << int(pattern) << ", top-down " << topDown
                                 << ", bits " << int(bits);
}

TEST(Demosaic, AhdBandedEqualsSingleThreaded) {
  for (uint8_t pattern = 0; pattern < 4; ++pattern)
    for (const bool topDown : {false, true}) {
      ExpectAhdBandedSame<uint8_t>(37, 29, pattern, topDown, 8, test::ThreadBands(4));
      ExpectAhdBandedSame<uint16_t>(37, 29, pattern, topDown, 12, test::ThreadBands(4));
    }
  ExpectAhdBandedSame<uint8_t>(203, 41, 1, true, 8, test::ThreadBands(4));
  ExpectAhdBandedSame<uint16_t>(203, 41, 2, false, 16, test::ThreadBands(3));
  ExpectAhdBandedSame<uint8_t>(203, 41, 0, true, 8, SerialBands(4));
  ExpectAhdBandedSame<uint8_t>(331, 97, 3, true, 8, TogetherBands(4));
  ExpectAhdBandedSame<uint16_t>(331, 97, 0, false, 14, TogetherBands(4));
  // More workers than rows in flight, each row many runs long: runs of one
  // row change hands between workers.
  ExpectAhdBandedSame<uint8_t>(1031, 67, 1, true, 8, TogetherBands(12));
  ExpectAhdBandedSame<uint16_t>(1031, 67, 2, false, 16, test::ThreadBands(12));
}

// The refinement on several workers against the one-thread image, byte
// for byte, over a table of frames: one run of pixels wide, a run and one
// pixel, several runs; odd heights down to a single interior row; more bands
// than rows, so that bands are thinner than the rows a run reads around it;
// every Bayer phase, 3 and 4 samples a pixel. The one-thread image is first
// checked against the plain form. One set of work buffers serves every
// banded frame, growing and shrinking between them as a stream's would.
template <typename T>
void ExpectAhdBandsEqualOneThread(uint8_t bits) {
  struct Case {
    int width, height;
    uint8_t channels;
  };
  const Case cases[] = {{5, 5, 3}, {9, 6, 4}, {68, 7, 3}, {69, 13, 3}, {133, 31, 4}, {200, 5, 3}, {71, 64, 3}};
  const std::pair<const char*, RowBands> kinds[] = {
      {"one band", test::ThreadBands(1)},     {"2 bands", test::ThreadBands(2)}, {"3 bands", test::ThreadBands(3)},
      {"16 bands", test::ThreadBands(16)},    {"5 together", TogetherBands(5)},  {"16 together", TogetherBands(16)},
      {"3 one after another", SerialBands(3)}};
  const SimdLevel fastest = test::RunnableLevels().back();
  AhdBuffers<T> banded;
  for (const Case& c : cases)
    for (uint8_t pattern = 0; pattern < 4; ++pattern) {
      const bool topDown = pattern % 2 == 0;
      const std::vector<T> raw = test::RandomSamples<T>(size_t(c.width) * size_t(c.height), SampleMax<T>(bits),
                                                        7u * uint32_t(c.width) + pattern);
      Job<T> plain(c.width, c.height, pattern, c.channels, topDown, bits),
          one(c.width, c.height, pattern, c.channels, topDown, bits);
      plain.SetRaw(raw);
      one.SetRaw(raw);
      AhdBuffers<T> work;
      DemosaicAhdAt(SimdLevel::kScalar, plain.frame, work);
      DemosaicAhdAt(fastest, one.frame, work);
      const std::string frame = std::to_string(c.width) + "x" + std::to_string(c.height) + "x" +
                                std::to_string(c.channels) + ", pattern " + std::to_string(pattern) + ", bits " +
                                std::to_string(bits);
      ASSERT_EQ(one.out, plain.out) << frame;
      for (const auto& [name, bands] : kinds) {
        Job<T> many(c.width, c.height, pattern, c.channels, topDown, bits);
        many.SetRaw(raw);
        DemosaicAhdAt(fastest, many.frame, banded, bands);
        EXPECT_EQ(many.out, one.out) << frame << ", " << name;
      }
    }
}

TEST(Demosaic, AhdBandsEqualOneThreadOverSizesBandsAndPhases) {
  ExpectAhdBandsEqualOneThread<uint8_t>(8);
  ExpectAhdBandsEqualOneThread<uint16_t>(12);
}

// A worker stopped in any of AHD's passes, as a thread off its processor
// would be, holds no other worker back: the others finish the pass and
// return before it wakes, and the image is still the one-thread image. It
// sleeps for longer than the whole frame takes on one thread, so that only
// waiting for it can keep the others past its waking. Every other call of
// the bands stops the first worker before it takes its rows, which every
// pass sees whatever the machine's load; the calls between stop it by a
// signal whose handler sleeps, which lands inside the pass where the pass
// is long enough and is checked wherever it lands.
std::atomic<int64_t> napNs{0}, napEnd{0};

int64_t Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

void Nap(int) {
  std::this_thread::sleep_for(std::chrono::nanoseconds(napNs.load()));
  napEnd.store(Now());
}

TEST(Demosaic, AhdWorkersDoNotWaitForOneStopped) {
  struct sigaction nap {
  }, before{};
  nap.sa_handler = Nap;
  ASSERT_EQ(sigaction(SIGUSR1, &nap, &before), 0);
  constexpr int kBands = 4;
  int calls = 0, stoppedFirst = 0, heldBack = 0;
  const RowBands bands = [&](int rows, const RowBody& body) {
    const bool first = calls++ % 2 == 0;
    std::atomic<int> started{0};
    std::vector<int64_t> returned(kBands);
    std::vector<std::thread> threads;
    napEnd.store(0);
    for (int b = 0; b < kBands; ++b)
      threads.emplace_back([&, b] {
        started.fetch_add(1);
        if (b == 0 && first) Nap(0);
        body(b * rows / kBands, (b + 1) * rows / kBands - b * rows / kBands);
        returned[size_t(b)] = Now();
      });
    while (started.load() < kBands) std::this_thread::yield();
    if (!first) {
      // Inside the longer passes, where the worker holds work of its own.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      pthread_kill(threads[0].native_handle(), SIGUSR1);
    }
    for (auto& t : threads) t.join();
    const int64_t woke = napEnd.load();
    stoppedFirst += first && woke != 0;
    for (int b = 1; b < kBands; ++b) heldBack += woke != 0 && returned[size_t(b)] > woke;
  };
  Job<uint8_t> one(800, 300, 1, 3, true, 8), many(800, 300, 1, 3, true, 8);
  one.SetRaw(test::RandomSamples<uint8_t>(one.raw.size(), 255, 5));
  many.SetRaw(one.raw);
  AhdBuffers<uint8_t> a, b;
  const SimdLevel fastest = test::RunnableLevels().back();
  const int64_t start = Now();
  DemosaicAhdAt(fastest, one.frame, a);
  napNs.store(3 * (Now() - start) + 50'000'000);
  DemosaicAhdAt(fastest, many.frame, b, bands);
  sigaction(SIGUSR1, &before, nullptr);
  EXPECT_GT(stoppedFirst, 1);
  EXPECT_EQ(heldBack, 0);
  EXPECT_EQ(many.out, one.out);
}

TEST(Demosaic, AhdYccOfBlackAndWhite) {
  const Ycc black = RgbToYcc601<uint8_t>(0, 0, 0, 8), white = RgbToYcc601<uint8_t>(255, 255, 255, 8);
  EXPECT_EQ(black.y, 16u);
  EXPECT_EQ(black.cb, 128u);
  EXPECT_EQ(black.cr, 128u);
  EXPECT_EQ(white.y, 235u);
  EXPECT_EQ(white.cb, 128u);
  EXPECT_EQ(white.cr, 128u);
  EXPECT_EQ(RgbToYcc601<uint16_t>(0, 0, 0, 12).y, 16u * 16);
}

TEST(Demosaic, PatternOfASubImage) {
  const uint8_t expect[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
  for (uint8_t p = 0; p < 4; ++p) {
    EXPECT_EQ(BayerPatternAt(p, 2, 4), expect[p][0]);
    EXPECT_EQ(BayerPatternAt(p, 1, 0), expect[p][1]);
    EXPECT_EQ(BayerPatternAt(p, 0, 3), expect[p][2]);
    EXPECT_EQ(BayerPatternAt(p, 5, 7), expect[p][3]);
  }
}

}  // namespace
}  // namespace vantrel::pl
