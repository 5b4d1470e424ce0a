// Flat-field, dark-field and fixed-pattern-noise correction of 8-bit
// colour frames, calibrated and applied through the colour frame order.
#include <gtest/gtest.h>

#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "image.h"
#include "pipeline/calib/correction.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"

namespace vantrel::pl {
namespace rgb_corrections_test {

using test::Fixture;
using test::Image;

constexpr int kW = 2, kH = 1;

struct RgbCorrection : ::testing::Test {
  Fixture fx;
  int notices = 0;
  void SetUp() override {
    fx.params.pixelFormat = kRgb888;
    fx.params.width = kW, fx.params.height = kH;
    fx.params.colorBgr = true;
    fx.params.FfcProc = fx.params.DfcProc = fx.params.FpncProc = [this] { ++notices; };
  }
  // Two pixels of B, G, R.
  static Image<uint8_t> Pixels(std::array<uint8_t, 3> a, std::array<uint8_t, 3> b) {
    Image<uint8_t> im(kW, kH, 3);
    std::copy(a.begin(), a.end(), im.At(0, 0));
    std::copy(b.begin(), b.end(), im.At(1, 0));
    return im;
  }
  static std::vector<uint8_t> Run(Pipeline<uint8_t>* p, Image<uint8_t> im) {
    PL_ProcessRgb(p, im.data.data(), nullptr, 0, im.data.data());
    return {im.data.begin(), im.data.begin() + 6};
  }
};

TEST_F(RgbCorrection, FlatFieldEvensOutEachChannel) {
  auto p = fx.New<uint8_t>();
  ASSERT_EQ(PL_OnceFfc(p.get()), S_OK);
  // Red 50 and 150: gains 4096 x 100 / 50 and 4096 x 100 / 150; green 120
  // gets 4096 x 100 / 120, and 120 x 3413 >> 12 is 99.
  Run(p.get(), Pixels({100, 80, 50}, {100, 120, 150}));
  EXPECT_EQ(notices, 1);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 1), S_OK);
  const auto& planes = p->corrections->store.ffc.rgb.data;  // red, green, blue planes
  EXPECT_EQ(planes[0], 8192u);
  EXPECT_EQ(planes[1], 2730u);
  EXPECT_EQ(planes[4], 4096u);
  EXPECT_EQ(Run(p.get(), Pixels({100, 80, 50}, {100, 120, 150})), (std::vector<uint8_t>{100, 100, 100, 100, 99, 99}));
  // Results are limited to 255.
  EXPECT_EQ(Run(p.get(), Pixels({0, 0, 200}, {0, 0, 0}))[2], 255);
}

TEST_F(RgbCorrection, FlatFieldWithADarkChannelKeepsTheOldState) {
  auto p = fx.New<uint8_t>();
  PL_OnceFfc(p.get());
  Run(p.get(), Pixels({0, 10, 10}, {0, 10, 10}));  // blue sums to 0
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 0u);
}

TEST_F(RgbCorrection, DarkFieldAveragesFramesAndSubtracts) {
  auto p = fx.New<uint8_t>();
  PL_SetDfcStatus(p.get(), 0xFF000002);
  PL_OnceDfc(p.get());
  Run(p.get(), Pixels({4, 10, 20}, {0, 0, 7}));
  Run(p.get(), Pixels({6, 10, 22}, {0, 0, 8}));
  EXPECT_EQ(notices, 2);
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 1), S_OK);
  EXPECT_EQ(Run(p.get(), Pixels({5, 50, 20}, {9, 9, 9})), (std::vector<uint8_t>{0, 40, 0, 9, 9, 2}));
}

TEST_F(RgbCorrection, FixedPatternOffsetsFromChannelMeans) {
  auto p = fx.New<uint8_t>();
  PL_OnceFpnc(p.get());
  // Red 40 and 50 around a mean of 45: offsets -5 and +5.
  Run(p.get(), Pixels({10, 10, 40}, {10, 10, 50}));
  ASSERT_EQ(PL_SetFpncStatus(p.get(), 1), S_OK);
  EXPECT_EQ(Run(p.get(), Pixels({10, 10, 252}, {10, 10, 3})), (std::vector<uint8_t>{10, 10, 255, 10, 10, 0}));
}

}  // namespace rgb_corrections_test
}  // namespace vantrel::pl
