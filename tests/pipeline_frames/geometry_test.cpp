// Mirror, rotation, pseudo colour and their order in the output stage.
#include "pipeline/core/geometry.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::Image;

struct Size {
  int w, h;
  uint8_t spp;
};
// Odd sides give odd padding on both sides of a quarter turn.
constexpr Size kSizes[] = {{3, 1, 3}, {1, 3, 3}, {3, 2, 1}, {5, 3, 3}, {2, 5, 4}, {7, 3, 1}, {5, 5, 3}};

// Source pixel (x, y) must be at `dest(x, y)` = {row, column} of the turned
// image, which is h pixels wide.
template <typename S, typename Dest>
void ExpectTurned(const Image<S>& src, const std::vector<S>& out, Dest dest) {
  const size_t pitch = PaddedPitch<S>(size_t(src.h) * src.spp);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      const auto [row, column] = dest(x, y);
      for (int k = 0; k < src.spp; ++k)
        ASSERT_EQ(out[size_t(row) * pitch + size_t(column) * src.spp + k], src.At(x, y)[k]) << x << "," << y;
    }
}

template <typename S>
void CheckQuarterTurns() {
  for (const Size& c : kSizes) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << int(c.spp));
    const Image<S> src = Image<S>::Numbered(c.w, c.h, c.spp);
    // Room for the turned image, whose rows may need more padding.
    const size_t room = std::max(src.data.size(), PaddedPitch<S>(size_t(c.h) * c.spp) * size_t(c.w));
    std::vector<S> work(room), a(room), b(room);
    std::copy(src.data.begin(), src.data.end(), a.begin());
    std::copy(src.data.begin(), src.data.end(), b.begin());
    Rotate90(a.data(), work.data(), c.w, c.h, c.spp);
    ExpectTurned(src, a, [&](int x, int y) { return std::pair{c.w - 1 - x, y}; });
    Rotate270(b.data(), work.data(), c.w, c.h, c.spp);
    ExpectTurned(src, b, [&](int x, int y) { return std::pair{x, c.h - 1 - y}; });
    // A quarter turn back gives the image as it was (row padding aside).
    Rotate270(a.data(), work.data(), c.h, c.w, c.spp);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        for (int k = 0; k < c.spp; ++k) ASSERT_EQ(a[size_t(y) * src.Pitch() + size_t(x) * c.spp + k], src.At(x, y)[k]);
  }
}

TEST(Rotate, QuarterTurnsOfOddSizes) {
  CheckQuarterTurns<uint8_t>();
  CheckQuarterTurns<uint16_t>();
}

TEST(Rotate, ThreeByOneTurnsIntoOneByThree) {
  // Pixels 10, 20, 30 in one row: pixel 2 goes to row 0, pixel 0 to row 2,
  // one pixel per row of 4 bytes.
  std::vector<uint8_t> image = {10, 11, 12, 20, 21, 22, 30, 31, 32, 0, 0, 0}, work(12);
  Rotate90(image.data(), work.data(), 3, 1, 3);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(image[size_t(row) * 4 + k], 30 - 10 * row + k) << row;
}

template <typename S>
void CheckHalfTurn() {
  for (const Size& c : kSizes) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << int(c.spp));
    const Image<S> src = Image<S>::Numbered(c.w, c.h, c.spp);
    Image<S> turned = src, mirrored = src;
    Rotate180(turned.data.data(), c.w, c.h, c.spp);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        for (int k = 0; k < c.spp; ++k) ASSERT_EQ(turned.At(c.w - 1 - x, c.h - 1 - y)[k], src.At(x, y)[k]);
    // Mirroring about both axes is the same turn, with or without the kit.
    for (bool ipp : {false, true}) {
      mirrored = src;
      FlipImage(3, c.w, c.h, mirrored.data.data(), c.spp, ipp);
      EXPECT_EQ(mirrored.data, turned.data);
    }
  }
}

TEST(Rotate, HalfTurnEqualsMirrorBothWays) {
  CheckHalfTurn<uint8_t>();
  CheckHalfTurn<uint16_t>();
}

TEST(FlipImage, EachDirectionMovesWholePixels) {
  const Image<uint8_t> src = Image<uint8_t>::Numbered(3, 3, 4);
  for (bool ipp : {false, true}) {
    Image<uint8_t> lr = src, ud = src;
    FlipImage(1, 3, 3, lr.data.data(), 4, ipp);
    FlipImage(2, 3, 3, ud.data.data(), 4, ipp);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        for (int k = 0; k < 4; ++k) {
          EXPECT_EQ(lr.At(2 - x, y)[k], src.At(x, y)[k]);
          EXPECT_EQ(ud.At(x, 2 - y)[k], src.At(x, y)[k]);
        }
    Image<uint8_t> none = src;
    FlipImage(0, 3, 3, none.data.data(), 4, ipp);
    EXPECT_EQ(none.data, src.data);
  }
}

// A map whose entry i is (i, 255 - i, i / 2).
template <typename S>
struct Ramp {
  std::vector<S> r, g, b;
  explicit Ramp(uint32_t n) : r(n), g(n), b(n) {
    for (uint32_t i = 0; i < n; ++i) r[i] = S(i), g[i] = S(n - 1 - i), b[i] = S(i / 2);
  }
  ColourMapRef<S> Ref() const { return {{r.data(), g.data(), b.data()}, uint32_t(r.size()) - 1}; }
};

TEST(PseudoColor, GreyLevelPicksTheColourInBothOrders) {
  const Ramp<uint8_t> map(256);
  for (bool bgr : {false, true}) {
    std::vector<uint8_t> image = {100, 100, 100, 7, 7, 7, 0, 0, 0, 0, 0, 0};
    PseudoColorGray(1, 2, image.data(), 3, map.Ref(), bgr);
    const int r = bgr ? 2 : 0, b = bgr ? 0 : 2;
    EXPECT_EQ(image[r], 100);
    EXPECT_EQ(image[1], 155);
    EXPECT_EQ(image[b], 50);
    EXPECT_EQ(image[4 + r], 7);
    EXPECT_EQ(image[4 + 1], 248);
    EXPECT_EQ(image[4 + b], 3);
  }
}

TEST(PseudoColor, LumaIsTruncatedAndLimited) {
  struct Case {
    uint16_t rgb[3];
    uint32_t entry;
  };
  // 128 x (0.299 + 0.587 + 0.114) is just below 128.
  constexpr Case k8[] = {{{128, 128, 128}, 127}, {{255, 255, 255}, 255}, {{1, 1, 1}, 0}, {{0, 255, 0}, 149}};
  const Ramp<uint8_t> map8(256);
  for (const Case& c : k8) {
    std::vector<uint8_t> image = {uint8_t(c.rgb[2]), uint8_t(c.rgb[1]), uint8_t(c.rgb[0]), 0};
    PseudoColorRgb(1, 1, image.data(), 3, map8.Ref(), true);
    EXPECT_EQ(image, (std::vector<uint8_t>{uint8_t(c.entry / 2), uint8_t(255 - c.entry), uint8_t(c.entry), 0}));
  }
  // A 12-bit map: samples above the depth are limited to its last entry.
  const Ramp<uint16_t> map12(4096);
  std::vector<uint16_t> image = {60000, 60000, 60000, 0};
  PseudoColorRgb(1, 1, image.data(), 3, map12.Ref(), false);
  EXPECT_EQ(image, (std::vector<uint16_t>{4095, 0, 2047, 0}));
  image = {60000, 60000, 60000, 0};
  PseudoColorGray(1, 1, image.data(), 3, map12.Ref(), false);
  EXPECT_EQ(image, (std::vector<uint16_t>{4095, 0, 2047, 0}));
}

// The output stage of a pipeline: pseudo colour, then negative; a turn
// after both.
struct OutputStage : ::testing::Test {
  Fixture fx;
  void SetUp() override {
    fx.params.width = 3, fx.params.height = 2;
    fx.params.colorBgr = false;
  }
  template <typename T>
  void UseRamp(Pipeline<T>* p) {
    p->settings.PseudoEnable = 1;
    CalcPseudoColorLut(p);
    ASSERT_TRUE(p->pseudoActive);
  }
};

TEST_F(OutputStage, PseudoColourThenNegativeThenTurn) {
  auto p = fx.New<uint8_t>();
  UseRamp(p.get());
  PipelineSettings& s = p->settings;
  Image<uint8_t> grey(3, 2, 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) std::fill_n(grey.At(x, y), 3, uint8_t(40 * (y * 3 + x)));
  s.MirrorDirection = 1;
  s.flags = kFlagNegative | kFlagRotate90;
  Image<uint8_t> out = grey;
  out.data.resize(PaddedPitch8(2 * 3) * 3);
  OutputTransform(p.get(), out.data.data(), nullptr, 3, 2, true);
  // Mirrored source pixel x is at 2 - x; it lands in row 3 - 1 - x', column y.
  const size_t pitch = PaddedPitch8(2 * 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const uint8_t g = grey.At(x, y)[0];
      const int row = 2 - (2 - x);
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.data[size_t(row) * pitch + size_t(y) * 3 + k], 255 - p->pseudo8[k][g]) << x << "," << y;
    }
}

TEST_F(OutputStage, SixteenBitPipelineTransformsBothOutputs) {
  fx.params.pixelFormat = 2;  // 12 bits
  auto p = fx.New<uint16_t>();
  UseRamp(p.get());
  p->settings.flags = kFlagNegative | kFlagRotate180;
  Image<uint8_t> narrow(3, 2, 3);
  Image<uint16_t> wide(3, 2, 3);
  std::fill(narrow.data.begin(), narrow.data.end(), uint8_t(10));
  std::fill(wide.data.begin(), wide.data.end(), uint16_t(160));
  OutputTransform(p.get(), narrow.data.data(), wide.data.data(), 3, 2, true);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(narrow.At(2, 1)[k], 255 - p->pseudo8[k][10]);
    EXPECT_EQ(wide.At(0, 0)[k], 4095 - p->pseudo16[k][160]);
  }
}

TEST_F(OutputStage, TurnBufferServesImagesBeyondThePipelineSize) {
  auto p = fx.New<uint8_t>();
  p->settings.flags = kFlagRotate270;
  const Image<uint8_t> src = Image<uint8_t>::Numbered(9, 7, 3);
  std::vector<uint8_t> out = src.data;
  out.resize(std::max(out.size(), PaddedPitch8(7 * 3) * 9));
  OutputTransform(p.get(), out.data(), nullptr, 9, 7, false);
  ExpectTurned(src, out, [](int x, int y) { return std::pair{x, 7 - 1 - y}; });
  EXPECT_GE(p->rotateWork.size(), src.data.size());
}

}  // namespace
}  // namespace vantrel::pl
