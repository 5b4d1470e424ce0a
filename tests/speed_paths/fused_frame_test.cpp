// A whole 8-bit raw frame with vignetting, a colour matrix, tone, level and
// curve tables: the vector form of the colour stages and the banded run give
// the same image as the plain stages on one thread.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "api/library.h"
#include "api/trace.h"
#include "pipeline/core/process_raw.h"
#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

struct Form {
  bool simd;
  uint32_t processors;  // 1: no workers, 8: three workers
};

std::vector<uint8_t> Process(const Form& form, uint8_t channels, bool bgr, int levelIndex = 0) {
  test::Fixture fx;
  fx.model.toneCurve = 1;
  fx.params.width = 203;  // a remainder after the vector steps and the bands
  fx.params.height = 61;
  fx.params.bayerPattern = 1;
  fx.params.upsideDown = true;
  fx.params.colorBgr = bgr;
  fx.params.rgbMode = channels == 4 ? 2 : 0;
  fx.params.colorMatrix[1] = 0.1;
  auto p = fx.New<uint8_t>();
  p->simd = form.simd;
  PipelineSettings& s = p->settings;
  s.flags |= kFlagToneFixed;
  s.levelLow[levelIndex] = 2;
  s.vignetEnable = 1;
  PL_SetHSB(p.get(), 10, 140, 5);
  PL_SetContrastGamma(p.get(), 10, 110);
  PL_SetVignet(p.get(), 30, 0.1);
  CalcLevelRangeLut(p.get());
  PL_StartWith(p.get(), form.processors);
  std::mt19937 rng(5);
  std::vector<uint8_t> raw(203 * 61);
  for (uint8_t& v : raw) v = uint8_t(rng() & 0xFF);
  std::vector<uint8_t> out(PaddedPitch8(203 * size_t(channels)) * 61, 0x5A);
  PL_ProcessRaw<uint8_t>(p.get(), raw.data(), out.data(), nullptr, nullptr, 0, false);
  return out;
}

// Loads the library once for the suite: it reads the processor's vector
// features, as loading the shared library does.
class FusedFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitDll(""); }
  static void TearDownTestSuite() { FiniDll(); }
};

TEST_F(FusedFrameTest, VectorAndBandedRunsMatchThePlainOne) {
  for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
    for (const bool bgr : {false, true}) {
      const std::vector<uint8_t> plain = Process({false, 1}, channels, bgr);
      for (const Form form : {Form{true, 1}, Form{true, 8}, Form{false, 8}})
        EXPECT_EQ(Process(form, channels, bgr), plain)
            << "simd " << form.simd << ", processors " << form.processors << ", channels " << int(channels)
            << ", bgr " << bgr;
    }
}

// The byte order only says where red and blue go: a BGR frame is the RGB
// frame with samples 0 and 2 exchanged, in every form, with a level range
// that differs between red and blue (set on red here).
TEST_F(FusedFrameTest, ByteOrderOnlyExchangesRedAndBlue) {
  for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
    for (const Form form : {Form{false, 1}, Form{true, 1}, Form{true, 8}}) {
      const std::vector<uint8_t> rgb = Process(form, channels, false, 0);
      std::vector<uint8_t> bgr = Process(form, channels, true, 0);
      const size_t pitch = PaddedPitch8(203 * size_t(channels));
      for (size_t y = 0; y < 61; ++y)
        for (size_t x = 0; x < 203; ++x) std::swap(bgr[y * pitch + x * channels], bgr[y * pitch + x * channels + 2]);
      EXPECT_EQ(bgr, rgb) << "simd " << form.simd << ", processors " << form.processors << ", channels "
                          << int(channels);
    }
}

}  // namespace
}  // namespace vantrel::pl
