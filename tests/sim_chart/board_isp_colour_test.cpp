// The white balance of a model whose board has the image processor, as a
// host sets it through the library (by temperature and tint, the open's
// default): with the processor in use the board takes the gains (its
// registers 0xD400, 0xD600, 0xD800) and the picture the host pulls changes
// colour with them; in software mode the board's gains stay at unity
// whatever the host sets.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace board_isp_colour_test {

struct IspCase {
  const char* name;
  uint16_t product;
};

constexpr IspCase kModels[] = {
    {"MTR3CMOS01230KPA", 0x158C},  // 640 x 480, the processor's registers written one by one
    {"MTR3CMOS02070KPA", 0x15DF},  // 1920 x 1080
};

constexpr uint16_t kGainRegisters[3] = {0xD400, 0xD600, 0xD800};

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
  uint32_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return images;
  }
  // A deadline for a stalled stream, not a measure of speed.
  bool Wait(uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return images >= atLeast || errors; }) && !errors;
  }
  // Until the next signal, or a moment; false after an error.
  bool Nap() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::milliseconds(20));
    return errors == 0;
  }
};

// The mean blue, green and red (the 24-bit image's order) of the inner half
// of the chart's dark grey patch (18 % of full scale, the fifth of the six
// across the middle band), which the gains below leave unclipped.
struct Means {
  double c[3];
};

class BoardIspColour : public SimModels<IspCase> {
 protected:
  HNerilux OpenLive(uint16_t product) {
    VsimConfig c{};
    S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
    c.unpaced = 1;
    return OpenWith(product, c);
  }

  void Start(HNerilux h, Images& images) {
    ASSERT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Images::On,
                                                                                                      &images));
  }

  // The picture of a frame that left after the settings so far: the
  // library signals an image and holds it until it is pulled, so the images
  // pulled first may have been on their way before.
  // The library holds the images it signalled until they are pulled, and
  // signals no more once all its buffers hold one: what waits is pulled
  // first, then the images that come.
  void PullAfter(HNerilux h, Images& images, Means* out) {
    auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    uint32_t w = 0, hgt = 0;
    std::vector<uint8_t> pixels;
    size_t row = 0;
    const auto take = [&] {
      row = (size_t{w} * 3 + 3) & ~size_t{3};
      pixels.assign(row * hgt + 64, 0);
      return pull(h, pixels.data(), 24, &w, &hgt);
    };
    while (pull(h, nullptr, 24, &w, &hgt) == S_OK) ASSERT_EQ(S_OK, take());
    for (int i = 0; i < 3; ++i) {
      // A deadline for a stalled stream, not a measure of speed.
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (pull(h, nullptr, 24, &w, &hgt) != S_OK) {
        ASSERT_TRUE(images.Nap()) << "an error event";
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "no image came";
      }
      ASSERT_GE(w, 48u);
      ASSERT_GE(hgt, 12u);
      ASSERT_EQ(S_OK, take());
    }
    const uint32_t cell = w / 6, left = 4 * cell + cell / 4, right = 5 * cell - cell / 4;
    const uint32_t top = hgt / 3 + hgt / 12, bottom = 2 * hgt / 3 - hgt / 12;
    double sum[3] = {};
    for (uint32_t y = top; y < bottom; ++y)
      for (uint32_t x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += pixels[y * row + x * 3 + k];
    const double n = double(right - left) * (bottom - top);
    for (int k = 0; k < 3; ++k) out->c[k] = sum[k] / n;
  }

  std::vector<uint16_t> BoardGains() {
    std::vector<uint16_t> out(3);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(1, S<decltype(vsim_register)>("vsim_register")(id_, kGainRegisters[k], &out[k]));
    return out;
  }
};

// The chart's greys come out grey with the model's default balance, which
// the board applies; a warmer setting lowers the board's red gain against
// its blue, and the picture's red (the last of the 24-bit image's bytes)
// against its blue with it.
constexpr int32_t kTemperature = 4500;

double Ratio(const std::vector<uint16_t>& g) { return double(g[0]) / g[2]; }

TEST_P(BoardIspColour, WhiteBalanceColoursTheBoardsPicture) {
  const HNerilux h = OpenLive(GetParam().product);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  Images images;
  Start(h, images);
  Means before{};
  PullAfter(h, images, &before);
  const std::vector<uint16_t> was = BoardGains();
  int32_t temp = 0, tint = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint")(h, &temp, &tint));
  ASSERT_NE(kTemperature, temp);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, kTemperature, tint));
  Means after{};
  PullAfter(h, images, &after);
  const std::vector<uint16_t> now = BoardGains();
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));

  ASSERT_GT(was[2], 0) << "the board holds a blue gain";
  ASSERT_GT(now[2], 0);
  const double board = Ratio(now) / Ratio(was);
  EXPECT_LT(board, 1 / 1.3) << "red against blue on the board";
  ASSERT_GT(before.c[1], 5.0) << "the picture is lit";
  EXPECT_NEAR(before.c[0], before.c[1], 0.1 * before.c[1]) << "blue against green with the default balance";
  EXPECT_NEAR(before.c[2], before.c[1], 0.1 * before.c[1]) << "red against green with the default balance";
  ASSERT_GT(after.c[0], 5.0);
  EXPECT_LT((after.c[2] / after.c[0]) / (before.c[2] / before.c[0]), 1 / 1.2) << "red against blue in the picture";
}

// The processor switched off before the start: the start leaves the
// board's gains at unity and a host's balance does not reach them.
TEST_P(BoardIspColour, SoftwareModeLeavesTheBoardAtUnity) {
  const HNerilux h = OpenLive(GetParam().product);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_ISP, -1));
  Images images;
  Start(h, images);
  ASSERT_TRUE(images.Wait(1));
  EXPECT_EQ((std::vector<uint16_t>{256, 256, 256}), BoardGains()) << "after the start";
  int32_t temp = 0, tint = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint")(h, &temp, &tint));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, kTemperature, tint));
  Means after{};
  PullAfter(h, images, &after);
  EXPECT_EQ((std::vector<uint16_t>{256, 256, 256}), BoardGains()) << "after the host's balance";
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
}

INSTANTIATE_TEST_SUITE_P(Models, BoardIspColour, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<IspCase>& i) { return std::string(i.param.name); });

}  // namespace board_isp_colour_test
}  // namespace vantrel::test
