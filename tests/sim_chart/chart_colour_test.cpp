// The chart a colour model shows on the simulator (VANTREL_SIM's ":live"),
// pulled through the library as 24-bit RGB: its grey patch comes out grey
// once the library applies the model's default white balance, for models
// whose default gains differ in kind (equal red and blue over a green of
// 256, none, a green below 256 with red and blue unequal).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace chart_colour_test {

struct ChartCase {
  const char* name;
  uint16_t product;
};

constexpr ChartCase kModels[] = {
    {"UCMOS01200KPA", 0x110F},   // the CMOS board: red and blue gains 457, green 256
    {"GPCMOS01200KPF", 0x1005},  // its neutral twin
    {"EXCCD01400KPE", 0x9146},   // a CCD: gains 337, 221, 311
};

struct Images {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, errors = 0;

  static void On(uint32_t e, void* ctx) {
    Images& self = *static_cast<Images*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
      if (e >= 0x80) ++self.errors;
    }
    self.changed.notify_all();
  }
  // A deadline for a stalled stream, not a measure of speed.
  bool Wait(uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return images >= atLeast || errors; }) && !errors;
  }
};

class ChartColour : public SimModels<ChartCase> {
 protected:
  // A camera of the model's ":live" profile, its frames unpaced.
  HNerilux OpenLive(uint16_t product) {
    VsimConfig c{};
    S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
    c.unpaced = 1;
    return OpenWith(product, c);
  }

  // The second frame of the model's smallest resolution as 24-bit RGB
  // (blue, green, red), with automatic exposure off: the first may have
  // left before the settings.
  void PullLive(uint16_t product, uint32_t& w, uint32_t& hgt, size_t& row, std::vector<uint8_t>& pixels) {
    const HNerilux h = OpenLive(product);
    ASSERT_NE(h, nullptr);
    const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
    const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
    ASSERT_GT(resolutions, 0);
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, uint32_t(resolutions - 1)));
    ASSERT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
    Images images;
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Images::On,
                                                                                                      &images));
    ASSERT_TRUE(images.Wait(2));
    auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    ASSERT_EQ(S_OK, pull(h, nullptr, 24, &w, &hgt));
    ASSERT_GE(w, 48u);
    ASSERT_GE(hgt, 12u);
    row = (size_t{w} * 3 + 3) & ~size_t{3};
    pixels.assign(row * hgt + 64, 0);
    ASSERT_EQ(S_OK, pull(h, pixels.data(), 24, &w, &hgt));
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  }
};

TEST_P(ChartColour, GreyPatchIsGrey) {
  const ChartCase& m = GetParam();
  uint32_t w = 0, hgt = 0;
  size_t row = 0;
  std::vector<uint8_t> pixels;
  ASSERT_NO_FATAL_FAILURE(PullLive(m.product, w, hgt, row, pixels));
  // The middle band holds the grey patches, six across; the inner half of
  // the third (mid grey, or its neighbour where the picture is mirrored).
  const uint32_t cell = w / 6, left = 2 * cell + cell / 4, right = 3 * cell - cell / 4;
  const uint32_t top = hgt / 3 + hgt / 12, bottom = 2 * hgt / 3 - hgt / 12;
  double sum[3] = {};
  for (uint32_t y = top; y < bottom; ++y)
    for (uint32_t x = left; x < right; ++x)
      for (int k = 0; k < 3; ++k) sum[k] += pixels[y * row + x * 3 + k];
  const double n = double(right - left) * (bottom - top);
  const double mean[3] = {sum[0] / n, sum[1] / n, sum[2] / n};
  EXPECT_GT(mean[1], 20.0) << "the patch is lit";
  EXPECT_LT(mean[1], 235.0) << "the patch is not clipped";
  EXPECT_NEAR(mean[0], mean[1], 3.0) << "blue against green";
  EXPECT_NEAR(mean[2], mean[1], 3.0) << "red against green";
}

INSTANTIATE_TEST_SUITE_P(Models, ChartColour, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ChartCase>& i) { return std::string(i.param.name); });

// One colour model of each of the catalogue's four mosaic codes: the chart's
// red, green and blue patches come out red, green and blue, whichever order
// the sensor's cells take.
constexpr ChartCase kMosaicCodes[] = {
    {"MTR3ISPM02070KPB", 0x11C0},  // code 0, G R / B G
    {"MTR3CMOS02070KPA", 0x15DF},  // code 1, R G / G B
    {"E3CMOS03540KPA", 0x1239},    // code 2, B G / G R
    {"E3CMOS05040KPA", 0x12AD},    // code 3, G B / R G
};

class ChartMosaic : public ChartColour {};

TEST_P(ChartMosaic, PrimaryPatchesKeepTheirColour) {
  const ChartCase& m = GetParam();
  uint32_t w = 0, hgt = 0;
  size_t row = 0;
  std::vector<uint8_t> pixels;
  ASSERT_NO_FATAL_FAILURE(PullLive(m.product, w, hgt, row, pixels));
  // The top band holds the colour patches, six across: red, green and blue
  // first. The pulled pixel is blue, green, red.
  const uint32_t cell = w / 6, top = hgt / 12, bottom = hgt / 3 - hgt / 12;
  constexpr const char* kNames[] = {"red", "green", "blue"};
  for (int patch = 0; patch < 3; ++patch) {
    const uint32_t left = uint32_t(patch) * cell + cell / 4, right = uint32_t(patch + 1) * cell - cell / 4;
    double sum[3] = {};
    for (uint32_t y = top; y < bottom; ++y)
      for (uint32_t x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += pixels[y * row + x * 3 + (2 - k)];
    const int brightest = int(std::max_element(sum, sum + 3) - sum);
    EXPECT_EQ(kNames[brightest], std::string(kNames[patch]))
        << "the " << kNames[patch] << " patch reads R " << sum[0] << ", G " << sum[1] << ", B " << sum[2];
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, ChartMosaic, ::testing::ValuesIn(kMosaicCodes),
                         [](const ::testing::TestParamInfo<ChartCase>& i) { return std::string(i.param.name); });

}  // namespace chart_colour_test
}  // namespace vantrel::test
