// Packed 4:2:2 buffers through the stand-alone demosaic export of a loaded
// copy of the library: both YUV FourCCs give packed 24-bit RGB (red first,
// no row padding) whatever bit counts the host passes, in pixel pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/library_copy.h"

namespace vantrel::test {
namespace {

using DeBayerV2 = void(uint32_t, int32_t, int32_t, const void*, void*, uint8_t, uint8_t);
using DeBayer = void(uint32_t, int32_t, int32_t, const void*, void*, uint8_t);

constexpr uint32_t kYuy2 = 0x32595559, kYuyv = 0x56595559;
constexpr uint8_t kUntouched = 0xEE;

struct Rgb {
  uint8_t r, g, b;
};

class YuvExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib_.Load()) << dlerror();
    deBayerV2_ = lib_.Bind<DeBayerV2>("Nerilux_deBayerV2");
    deBayer_ = lib_.Bind<DeBayer>("Nerilux_deBayer");
    ASSERT_TRUE(deBayerV2_ && deBayer_);
  }
  // Converts `yuv` (width x height pixels) into a buffer with `slack` marked
  // bytes beyond the packed 24-bit size.
  std::vector<uint8_t> Convert(uint32_t fourcc, int32_t width, int32_t height, const std::vector<uint8_t>& yuv,
                               uint8_t bitsIn, uint8_t bitsOut, size_t slack = 16) {
    std::vector<uint8_t> out(size_t(width) * height * 3 + slack, kUntouched);
    deBayerV2_(fourcc, width, height, yuv.data(), out.data(), bitsIn, bitsOut);
    return out;
  }
  LibraryCopy lib_;
  DeBayerV2* deBayerV2_ = nullptr;
  DeBayer* deBayer_ = nullptr;
};

// Each pair is {Cr, Y0, Cb, Y1}; both pixels share the pair's chroma. The
// expected values follow the truncating tables: luma 1.164 (Y - 16), chroma
// 1.596, 0.813, 0.391 and 2.018 times (C - 128), clamped to 0..255.
TEST_F(YuvExport, KnownPairsGiveTheirRgbInBothFourccs) {
  struct Case {
    uint8_t cr, y0, cb, y1;
    Rgb first, second;
  };
  // clang-format off
  const Case cases[] = {
      {128, 16, 128, 235, {0, 0, 0}, {254, 254, 254}},      // black and white
      {128, 0, 128, 255, {0, 0, 0}, {255, 255, 255}},       // luma beyond the range clamps
      {128, 100, 128, 100, {97, 97, 97}, {97, 97, 97}},     // grey
      {240, 81, 90, 16, {253, 0, 0}, {178, 0, 0}},          // red; the darker pixel keeps only the chroma
      {50, 128, 200, 128, {6, 165, 255}, {6, 165, 255}},    // blue clamps high
      {34, 145, 54, 145, {0, 254, 1}, {0, 254, 1}},         // green
      {110, 41, 240, 41, {1, 0, 255}, {1, 0, 255}},         // blue
  };
  // clang-format on
  std::vector<uint8_t> yuv;
  for (const Case& c : cases) yuv.insert(yuv.end(), {c.cr, c.y0, c.cb, c.y1});
  const int32_t width = 2, height = int32_t(std::size(cases));
  for (const uint32_t fourcc : {kYuy2, kYuyv}) {
    SCOPED_TRACE(testing::Message() << std::hex << fourcc);
    const std::vector<uint8_t> out = Convert(fourcc, width, height, yuv, 8, 24);
    for (size_t i = 0; i < std::size(cases); ++i) {
      for (int k = 0; k < 2; ++k) {
        const Rgb want = k == 0 ? cases[i].first : cases[i].second;
        const uint8_t* px = out.data() + (2 * i + k) * 3;
        EXPECT_EQ(px[0], want.r) << "pair " << i << " pixel " << k << " red";
        EXPECT_EQ(px[1], want.g) << "pair " << i << " pixel " << k << " green";
        EXPECT_EQ(px[2], want.b) << "pair " << i << " pixel " << k << " blue";
      }
    }
    for (size_t b = size_t(width) * height * 3; b < out.size(); ++b) EXPECT_EQ(out[b], kUntouched) << "byte " << b;
  }
}

// The output is packed: a 2-pixel-wide row takes 6 bytes, not a padded 8, and
// pairs run on across rows. An odd pixel count leaves the last pixel alone.
TEST_F(YuvExport, OutputIsPackedAndOnlyWholePairsAreWritten) {
  struct Case {
    int32_t width, height;
  };
  for (const Case c : {Case{2, 3}, Case{3, 3}, Case{5, 1}, Case{1, 1}, Case{7, 2}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const size_t pixels = size_t(c.width) * c.height, pairs = pixels / 2;
    std::vector<uint8_t> yuv(pairs * 4 + 4);
    for (size_t p = 0; p < pairs; ++p) {
      // Neutral chroma, luma 16 + p * 10 and 17 + p * 10: grey levels that differ per pixel.
      yuv[4 * p] = yuv[4 * p + 2] = 128;
      yuv[4 * p + 1] = uint8_t(16 + p * 10);
      yuv[4 * p + 3] = uint8_t(17 + p * 10);
    }
    const std::vector<uint8_t> out = Convert(kYuy2, c.width, c.height, yuv, 8, 24);
    for (size_t i = 0; i < 2 * pairs; ++i) {
      const int luma = 16 + int(i / 2) * 10 + int(i % 2);
      const auto want = uint8_t(int(1.164 * (luma - 16)));
      for (int k = 0; k < 3; ++k) EXPECT_EQ(out[i * 3 + k], want) << "pixel " << i << " channel " << k;
    }
    for (size_t b = pairs * 6; b < out.size(); ++b) EXPECT_EQ(out[b], kUntouched) << "byte " << b;
  }
}

// The bit counts do not change the conversion: 32 output bits still give
// three bytes per pixel, and nothing lands beyond that size.
TEST_F(YuvExport, BitCountsAreIgnored) {
  const std::vector<uint8_t> yuv = {240, 81, 90, 16, 50, 128, 200, 128, 128, 235, 128, 0};
  const std::vector<uint8_t> reference = Convert(kYuy2, 3, 2, yuv, 8, 24);
  struct Case {
    uint32_t fourcc;
    uint8_t bitsIn, bitsOut;
  };
  for (const Case c :
       {Case{kYuy2, 8, 32}, Case{kYuyv, 12, 32}, Case{kYuy2, 16, 48}, Case{kYuyv, 0, 0}, Case{kYuy2, 8, 64}}) {
    EXPECT_EQ(Convert(c.fourcc, 3, 2, yuv, c.bitsIn, c.bitsOut), reference)
        << int(c.bitsIn) << " -> " << int(c.bitsOut);
  }
  std::vector<uint8_t> viaDeBayer(reference.size(), kUntouched);
  deBayer_(kYuyv, 3, 2, yuv.data(), viaDeBayer.data(), 8);
  EXPECT_EQ(viaDeBayer, reference);
}

// Sizes without pixels and null buffers write nothing and do not crash.
TEST_F(YuvExport, EmptySizesAndNullBuffersWriteNothing) {
  const std::vector<uint8_t> yuv(64, 128);
  struct Case {
    int32_t width, height;
  };
  for (const Case c : {Case{0, 4}, Case{4, 0}, Case{-2, 4}, Case{4, -2}, Case{-2, -2}}) {
    std::vector<uint8_t> out(64, kUntouched);
    deBayerV2_(kYuy2, c.width, c.height, yuv.data(), out.data(), 8, 24);
    EXPECT_EQ(out, std::vector<uint8_t>(64, kUntouched)) << c.width << " x " << c.height;
  }
  std::vector<uint8_t> out(64, kUntouched);
  deBayerV2_(kYuyv, 4, 2, nullptr, out.data(), 8, 24);
  EXPECT_EQ(out, std::vector<uint8_t>(64, kUntouched));
  deBayerV2_(kYuyv, 4, 2, yuv.data(), nullptr, 8, 24);
}

}  // namespace
}  // namespace vantrel::test
