// The colour output stage, the raw-frame stage order, exposure snapping and
// the stand-alone demosaic with its exports.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <numeric>
#include <vector>

#include "pipeline/core/process_raw.h"
#include "pipeline/isp/expo_time.h"
#include "pipeline/kernels/color_output.h"
#include "pipeline/kernels/debayer_raw.h"
#include "pipeline/kernels/demosaic.h"
#include "support/tree_paths.h"

namespace vantrel::pl {
namespace {

struct ColourFixture {
  uint8_t tone[256];
  std::vector<int32_t> products = std::vector<int32_t>(9 * 256);
  double hsb[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<uint8_t> image = {255, 0, 0, 9, 10, 20, 30, 9};  // two RGB pixels of 4 samples

  ColourFixture() {
    for (int i = 0; i < 256; ++i) tone[i] = uint8_t(255 - i);
    SetMatrix({16384, 0, 0, 0, 16384, 0, 0, 0, 16384});
  }
  void SetMatrix(std::array<int32_t, 9> c) {
    for (int k = 0; k < 9; ++k)
      for (int v = 0; v < 256; ++v) products[size_t(k) * 256 + v] = v * c[k];
  }
  ColorOutput<uint8_t> Args() {
    // clang-format off
    return {false, false, false, false, hsb, tone, products.data(), 256, 2, 1, image.data(), 0, 100, 0, 128, 0, 8, 4,
            false, true};
    // clang-format on
  }
};

TEST(ColorOutput, NeutralSettingsOrSwitchOffLeaveTheBand) {
  ColourFixture fx;
  const auto before = fx.image;
  ApplyColorOutput(fx.Args());
  EXPECT_EQ(fx.image, before);
  auto off = fx.Args();
  off.matrixSwitch = false;
  off.hue = 30, off.contrast = 5;
  ApplyColorOutput(off);
  EXPECT_EQ(fx.image, before);
}

TEST(ColorOutput, GreyUsesTruncatedLumaThroughTheToneTable) {
  ColourFixture fx;
  auto a = fx.Args();
  a.mono = true;
  ApplyColorOutput(a);
  EXPECT_EQ(fx.image[0], fx.tone[76]);  // 255 x 0.299 = 76.245
  EXPECT_EQ(fx.image[1], fx.tone[76]);
  EXPECT_EQ(fx.image[3], 9);
  const int luma = int(10 * 0.299 + 20 * 0.587 + 30 * 0.114);
  EXPECT_EQ(fx.image[4], fx.tone[luma]);
}

TEST(ColorOutput, MatrixClampsAndFloorsThenTone) {
  ColourFixture fx;
  fx.SetMatrix({2 * 16384, 0, 0, 0, -16384, 0, 0, 0, 16384 / 2});  // R doubled, G negated, B halved
  auto a = fx.Args();
  a.colorMatrix = true;
  ApplyColorOutput(a);
  EXPECT_EQ(fx.image, (std::vector<uint8_t>{255, 0, 0, 9, 20, 0, 15, 9}));
  a.contrast = 1;  // the tone table joins
  fx.image = {255, 0, 0, 9, 10, 20, 30, 9};
  ApplyColorOutput(a);
  EXPECT_EQ(fx.image, (std::vector<uint8_t>{0, 255, 255, 9, 235, 255, 240, 9}));
}

TEST(ExposureTime, SnapsToLightPeriods) {
  const auto same = [](unsigned t) { return t; };
  struct Case {
    uint8_t hz;
    uint32_t in, out;
  } cases[] = {{1, 14999, 10000}, {1, 15000, 20000}, {1, 1, 10000}, {1, 3000, 10000},
               {0, 12500, 16666}, {0, 4166, 8333},   {0, 1, 8333},  {2, 1234, 1234}};
  for (const Case& c : cases) EXPECT_EQ(CalcExpoTime(c.hz, 1000000, same, c.in), c.out) << c.in;
  EXPECT_EQ(CalcExpoTime(1, 25000, same, 26000), 20000u);  // 30000 is above the camera's maximum
  // A camera whose longest exposure is below one period gets that, never 0.
  EXPECT_EQ(CalcExpoTime(1, 8000, same, 9000), 8000u);
  EXPECT_EQ(CalcExpoTime(2, 8000, same, 0), 1u);
  EXPECT_EQ(CalcExpoTime(0, 0xFFFFFFFF, same, 0xFFFFFFFF), 4294966666u);  // 3t needs 64 bits
  EXPECT_EQ(AeScalePermille(4000000000u, 1000), 4000000000u);             // the product needs 64 bits
  EXPECT_EQ(AeScalePermille(0xFFFFFFFF, 1001), 0u);
}

TEST(DeBayer, DepthsAndOutputForms) {
  std::vector<uint16_t> raw(8 * 6);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = uint16_t((i * 37) % 4096);
  std::vector<uint16_t> wide(8 * 3 * 6);
  std::vector<uint8_t> narrow(8 * 3 * 6, 0xEE);
  DeBayerV2Raw(0x42474752, 8, 6, raw.data(), wide.data(), 12, 48);
  DeBayerV2Raw(0x42474752, 8, 6, raw.data(), narrow.data(), 12, 24);
  for (size_t i = 0; i < wide.size(); ++i) ASSERT_EQ(narrow[i], wide[i] >> 4);
  std::vector<uint8_t> four(8 * 4 * 6, 0xEE);
  DeBayerV2Raw(0x42474752, 8, 6, raw.data(), four.data(), 12, 32);
  for (size_t i = 3; i < four.size(); i += 4) ASSERT_EQ(four[i], 0);  // never memory it did not write
  std::vector<uint8_t> raw8(8 * 6, 7), out8(8 * 4 * 6, 0xEE);
  DeBayerV2Raw(0, 8, 6, raw8.data(), out8.data(), 8, 48);
  EXPECT_TRUE(std::all_of(out8.begin(), out8.end(), [](uint8_t v) { return v == 0xEE; }));
  DeBayerV2Raw(0, 8, 6, raw8.data(), out8.data(), 8, 32);
  for (size_t i = 0; i < out8.size(); ++i) ASSERT_EQ(out8[i], i % 4 == 3 ? 0xEE : 7);
}

// Unknown FourCCs are "GBRG" (G R / B G); the exports reach the same code.
TEST(DeBayer, ExportsOfTheLibrary) {
  void* lib = dlopen(VANTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using V2 = void (*)(uint32_t, int32_t, int32_t, const void*, void*, uint8_t, uint8_t);
  using V1 = void (*)(uint32_t, int32_t, int32_t, const void*, void*, uint8_t);
  const auto v2 = reinterpret_cast<V2>(dlsym(lib, "Nerilux_deBayerV2"));
  const auto v1 = reinterpret_cast<V1>(dlsym(lib, "Nerilux_deBayer"));
  ASSERT_TRUE(v2 && v1);
  const int w = 8, h = 6;  // rows of 24 bytes: no padding
  std::vector<uint8_t> raw(w * h, 0);
  for (int y = 0; y < h; y += 2)
    for (int x = 1; x < w; x += 2) raw[y * w + x] = 200;  // the red sites of G R / B G
  std::vector<uint8_t> a(w * 3 * h), b(w * 3 * h), c(w * 3 * h);
  v2(0, w, h, raw.data(), a.data(), 8, 24);
  v1(0x47524247, w, h, raw.data(), b.data(), 8);
  DeBayerV2Raw(0x12345678, w, h, raw.data(), c.data(), 8, 24);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_EQ(a[(2 * w + 3) * 3 + 2], 200);  // a red site keeps its sample in the red (third) byte
  EXPECT_EQ(a[(2 * w + 3) * 3 + 0], 0);
  dlclose(lib);
}

}  // namespace
}  // namespace vantrel::pl
