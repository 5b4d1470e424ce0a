// The size of the image that leaves the pipeline, the bit-depth test, the
// colour conversions of the frame entry, and a known scene from a simulated
// camera through the entry into the pipeline.
#include <cstring>

#include "device/yuv422.h"
#include "frame_path/frame_camera.h"
#include "pipeline/binning/binning.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

using Model = CFrameModel<68, 100000>;

TEST(OutputSize, RegionHardwareAndSoftwareBinning) {
  const struct {
    uint8_t res, hwBin, softBin;
    uint32_t roi[4];
    int32_t w, h;
  } cases[] = {
      {1, 3, 1, {}, 332, 250},                // 333 rounded down to even
      {1, 1, 2, {0, 0, 641, 481}, 320, 240},  // the region, then the software factor
      {1, 3, 1, {10, 20, 110, 70}, 100, 50},  // a region is not divided by the hardware factor
      {0, 2, 1, {}, 32, 24},
      {0, 2, 3, {}, 10, 8},
      {1, 1, 0x82, {}, 500, 374},  // the mode bit is not part of the factor
      {0, 1, 1, {}, 64, 48},
  };
  FrameCamera<Model> c;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.res) << " " << int(k.hwBin) << " " << int(k.softBin));
    c.pl().resolution = k.res;
    c.cam().binX = c.cam().binY = k.hwBin;
    c.cam().binning = k.softBin;
    std::memcpy(c.cam().roi, k.roi, sizeof k.roi);
    int32_t w = 0, h = 0;
    c.pl().GetOutputSize(&w, &h);
    EXPECT_EQ(w, k.w);
    EXPECT_EQ(h, k.h);
  }
}

TEST(OutputSize, HighBitDepthNeedsTheModelAndTheFormat) {
  const struct {
    uint8_t modelBits, format;
    bool high;
  } cases[] = {
      {8, pl::kRaw16, false},
      {12, pl::kRaw12, true},
      {12, pl::kRaw8, false},
      {16, pl::kRaw12Pack, true},
  };
  for (const auto& k : cases) {
    FrameCamera<Model> c(modelflag::kRaw8 | modelflag::kMono, k.modelBits);
    c.pl().pixelFormat = k.format;
    EXPECT_EQ(c.pl().IsHighBitDepth(), k.high) << int(k.modelBits) << " " << int(k.format);
  }
}

TEST(ColourEntry, RgbRowsArePaddedToFourBytes) {
  constexpr uint32_t w = 641, h = 2;
  std::vector<uint8_t> in(w * 3 * h);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> out(Rgb24Pitch(w) * h, 0xEE);
  ASSERT_EQ(Rgb24Pitch(w), 1924u);
  ASSERT_TRUE(ColourFrameToRgb24(pl::kRgb888, in.data(), out.data(), w, h));
  EXPECT_EQ(std::memcmp(out.data(), in.data(), w * 3), 0);
  EXPECT_EQ(out[1923], 0xEE);  // padding stays
  EXPECT_EQ(std::memcmp(out.data() + 1924, in.data() + w * 3, w * 3), 0);
  EXPECT_FALSE(ColourFrameToRgb24(pl::kRaw8, in.data(), out.data(), w, h));
}

TEST(ColourEntry, PackedYuvBecomesRgb) {
  // Y 128 is 130 after scaling; Cr 255 adds 202 to red and takes 103 from
  // green; Y 16 is black before the chroma.
  const uint8_t crycby[4] = {255, 128, 128, 16};
  const uint8_t cbcryy[4] = {128, 255, 16, 128};  // the same pixels in the other layout
  const uint8_t expected[6] = {255, 27, 130, 202, 0, 0};
  uint8_t out[6] = {};
  ASSERT_TRUE(ColourFrameToRgb24(pl::kUyvy, crycby, out, 2, 1));
  EXPECT_EQ(std::memcmp(out, expected, 6), 0);
  std::memset(out, 0, sizeof out);
  ASSERT_TRUE(ColourFrameToRgb24(pl::kVuyy, cbcryy, out, 2, 1));
  EXPECT_EQ(std::memcmp(out, expected, 6), 0);
}

// The simulator's mono scene is a grey ramp across the width; the default
// pipeline passes it through as grey pixels of three bytes.
class MonoEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    b = c.NewBuffer();
    c.pl().PlbPrepareFrame(&b->frame);
    ASSERT_EQ(c.pl().GrabFrame(&b->frame, 64, 48, &stop), 1);
    ramp.assign(b->storage.begin(), b->storage.begin() + 64);
  }
  // Every output row holds `row` (one grey value per pixel) as RGB.
  void ExpectGreyRows(const std::vector<uint8_t>& out, const std::vector<uint8_t>& row, uint32_t height) {
    const uint32_t pitch = Rgb24Pitch(static_cast<uint32_t>(row.size()));
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < row.size(); ++x)
        for (int ch = 0; ch < 3; ++ch)
          ASSERT_EQ(out[y * pitch + 3 * x + ch], row[x]) << "x " << x << " y " << y << " ch " << ch;
  }

  FrameCamera<Model> c;
  std::unique_ptr<FrameCamera<Model>::Buffer> b;
  Event stop{true, false};
  std::vector<uint8_t> ramp;
};

TEST_F(MonoEntry, WholeFrameKeepsTheScene) {
  ASSERT_EQ(ramp.front(), 0);
  ASSERT_EQ(ramp.back(), 255);
  int32_t w = 0, h = 0;
  c.pl().GetOutputSize(&w, &h);
  ASSERT_EQ(w, 64);
  ASSERT_EQ(h, 48);
  std::vector<uint8_t> out(Rgb24Pitch(64) * 48, 0xEE);
  c.pl().PreConvertFrame(b->frame.data, out.data(), nullptr, 1, false, &b->frame.info, 0);
  ExpectGreyRows(out, ramp, 48);
}

TEST_F(MonoEntry, SoftwareBinnedFrameHasTheOutputSize) {
  c.cam().binning = pl::kBinAverage | 2;
  int32_t w = 0, h = 0;
  c.pl().GetOutputSize(&w, &h);
  ASSERT_EQ(w, 32);
  ASSERT_EQ(h, 24);
  uint32_t bw = 64, bh = 48;
  ASSERT_TRUE(pl::SoftwareBin(b->frame.data, bw, bh, 2, pl::kBinAverage, pl::kRaw8, false, false));
  ASSERT_EQ(int32_t(bw), w);
  std::vector<uint8_t> out(Rgb24Pitch(32) * 24, 0xEE);
  c.pl().PreConvertFrame(b->frame.data, out.data(), nullptr, 2, false, &b->frame.info, 0);
  std::vector<uint8_t> binned(32);
  for (uint32_t x = 0; x < 32; ++x) binned[x] = static_cast<uint8_t>((ramp[2 * x] + ramp[2 * x + 1]) / 2);
  ExpectGreyRows(out, binned, 24);
}

}  // namespace
}  // namespace vantrel::test
