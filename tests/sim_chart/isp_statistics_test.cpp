// The sums a board with the image processor, or a board of a packed raw
// format, sends behind each frame's pixels, as a host uses them through the
// library: its automatic exposure meters the live chart by them, and its
// one-push white balance measures the neutral patches by them. Without the
// sums the exposure runs to its maximum time and gain, and the one-push
// finds nothing to balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace isp_statistics_test {

// How the case streams beyond the model's smallest resolution and 8-bit
// frames.
enum class Form { kPlain, kDeep, kPacked, kRgb, kRoi };

struct SumsCase {
  const char* name;
  uint16_t product;
  Form form;
};

// A board of each kind that sends the sums, each trailer form among them.
constexpr SumsCase kExposureCases[] = {
    {"MTR3CMOS02070KPA", 0x15DF, Form::kPlain},          // the processor's mosaic, a 68-byte trailer
    {"MTR3CMOS02070KPA_Roi", 0x15DF, Form::kRoi},        // the same in a region of interest
    {"ATR3CMOS08290KPC", 0x1310, Form::kPlain},          // the cooled 3840 x 2160 board
    {"MTR3CMOS01230KPA_Deep", 0x158C, Form::kDeep},      // 12-bit samples
    {"U3CMOS02070KPA", 0x120D, Form::kPlain},            // a 52-byte trailer
    {"E3ISPM19660KPA", 0x1501, Form::kPlain},            // a 60-byte trailer, its frame number 20 bytes back
    {"MTR3CMOS01760KPA_Rgb", 0x1567, Form::kRgb},        // the processor's RGB pixels
    {"MTR3CMOS05010KPA_Packed", 0x153D, Form::kPacked},  // the processor with packed 12-bit samples
    {"ITCMOS08290KMA", 0x1519, Form::kPlain},            // a monochrome processor
    {"ATR3SWIR00080KMA_Packed", 0x15AA, Form::kPacked},  // packed 12-bit samples, no processor
    {"MTR3CMOS04160KPA", 0x156A, Form::kPlain},          // the earlier link-trained board
    // Boards that flag their frames in the trailer and send no sums: the
    // frames' pixels are metered.
    {"ATR3SWIR01310KMA", 0x15A6, Form::kPlain},
    {"ATR3SWIR01310KMA_Usb2", 0x15A7, Form::kPlain},
    {"ATR3SWIR01310KMC", 0x1592, Form::kPlain},
    {"ATR3SWIR01310KMC_Usb2", 0x1593, Form::kPlain},
};

// The colour boards whose trailer holds the white balance's sums, in the
// forms whose colour the simulated processor balances.
constexpr SumsCase kBalanceCases[] = {
    {"MTR3CMOS02070KPA", 0x15DF, Form::kPlain}, {"MTR3CMOS02070KPA_Roi", 0x15DF, Form::kRoi},
    {"ATR3CMOS08290KPC", 0x1310, Form::kPlain}, {"MTR3CMOS01230KPA_Deep", 0x158C, Form::kDeep},
    {"U3CMOS02070KPA", 0x120D, Form::kPlain},   {"MTR3CMOS01760KPA_Rgb", 0x1567, Form::kRgb},
};

// Colour boards that subtract the black level themselves: their trailers
// keep the frame number and ticks where the black balance's sums would lie.
constexpr SumsCase kBlackCases[] = {
    {"MTR3CMOS02070KPA", 0x15DF, Form::kPlain},
    {"ATR3CMOS08290KPC", 0x1310, Form::kPlain},
    {"MTR3CMOS01230KPA_Deep", 0x158C, Form::kDeep},
};

// Monochrome boards that subtract the black level themselves: the one sum
// of its level follows the exposure's in the trailer.
constexpr SumsCase kMonoBlackCases[] = {
    {"ATR3CMOS61040KMB", 0x12EA, Form::kPlain},
    {"ATR3CMOS61040KMB_Usb2", 0x12EB, Form::kPlain},
};

struct Events {
  std::mutex mutex;
  uint32_t images = 0, converged = 0, errors = 0;

  static void On(uint32_t e, void* ctx) {
    Events& self = *static_cast<Events*>(ctx);
    std::lock_guard<std::mutex> lock(self.mutex);
    if (e == NX_EVENT_IMAGE) ++self.images;
    if (e == NX_EVENT_AUTOEXPO_CONV) ++self.converged;
    if (e >= 0x80) ++self.errors;
  }
  uint32_t Converged() {
    std::lock_guard<std::mutex> lock(mutex);
    return converged;
  }
  uint32_t Errors() {
    std::lock_guard<std::mutex> lock(mutex);
    return errors;
  }
};

// The one-push's answer.
struct Balance {
  std::mutex mutex;
  std::condition_variable changed;
  int32_t temp = 0, tint = 0;
  bool done = false;
  static void On(int32_t temp, int32_t tint, void* ctx) {
    Balance& self = *static_cast<Balance*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      self.temp = temp, self.tint = tint, self.done = true;
    }
    self.changed.notify_all();
  }
  bool Done() {
    std::lock_guard<std::mutex> lock(mutex);
    return done;
  }
};

class IspStatistics : public SimModels<SumsCase> {
 protected:
  // A camera of the live chart, paced on the simulator's clock, in the
  // case's form at its smallest resolution. `response` is the sensor's
  // colour under the light, per mille (0: as drawn).
  HNerilux OpenInForm(const SumsCase& k, const uint16_t response[3] = nullptr) {
    VsimConfig c{};
    S<decltype(vsim_live_config)>("vsim_live_config")(k.product, &c);
    for (int i = 0; response && i < 3; ++i) c.chartResponse[i] = response[i];
    const HNerilux h = OpenWith(k.product, c);
    if (!h) return h;
    auto resolution = L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution");
    const HRESULT count = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
    uint32_t smallest = 0;
    int64_t area = INT64_MAX;
    for (uint32_t res = 0; res < static_cast<uint32_t>(count > 0 ? count : 0); ++res) {
      int32_t w = 0, hgt = 0;
      if (resolution(h, res, &w, &hgt) == S_OK && int64_t{w} * hgt < area) area = int64_t{w} * hgt, smallest = res;
    }
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, smallest));
    auto option = L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    switch (k.form) {
      case Form::kDeep:
        EXPECT_EQ(S_OK, option(h, NX_OPTION_BITDEPTH, 1));
        break;
      case Form::kPacked:
        EXPECT_EQ(S_OK, option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK));
        break;
      case Form::kRgb:
        EXPECT_EQ(S_OK, option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RGB888));
        break;
      case Form::kRoi: {
        // The centre three fifths, which hold the metering rectangle.
        int32_t w = 0, hgt = 0;
        EXPECT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &w, &hgt));
        const uint32_t x = uint32_t(w) / 5 & ~7u, y = uint32_t(hgt) / 5 & ~7u;
        EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(
                            h, x, y, uint32_t(w) - 2 * x, uint32_t(hgt) - 2 * y));
        break;
      }
      case Form::kPlain:
        break;
    }
    return h;
  }

  // Pulls `frames` frames of `bits` as they come, moving the simulator's
  // clock on by what the sensor still waits for its next frame.
  void Pull(HNerilux h, Events& events, uint32_t frames, int32_t bits = 24) {
    auto pull = L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    auto wait = S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
    auto advance = S<decltype(vsim_clock_advance)>("vsim_clock_advance");
    // A deadline for a stalled stream, not a measure of speed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (uint32_t pulled = 0; pulled < frames;) {
      ASSERT_EQ(0u, events.Errors()) << "an error event";
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "frames stopped after " << pulled;
      uint32_t w = 0, hgt = 0;
      if (pull(h, nullptr, bits, &w, &hgt) == S_OK) {
        picture_.assign(((size_t{w} * 3 + 3) & ~size_t{3}) * hgt + 64, 0);
        ASSERT_EQ(S_OK, pull(h, picture_.data(), bits, &w, &hgt));
        width_ = w, height_ = hgt;
        ++pulled;
      } else if (const uint64_t us = wait(id_)) {
        advance(static_cast<uint32_t>((us + 999) / 1000));
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
  }

  // Blue, green and red (the 24-bit image's order) of the inner half of
  // the chart's grey patch `column` across the middle band (3: the 33 %
  // one) in the last picture pulled.
  std::vector<double> GreyPatch(uint32_t column = 3) const {
    const uint32_t cell = width_ / 6;
    return Mean(column * cell + cell / 4, height_ / 3 + height_ / 12, (column + 1) * cell - cell / 4,
                2 * height_ / 3 - height_ / 12);
  }
  // Blue, green and red of the last picture pulled over the rectangle.
  std::vector<double> Mean(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) const {
    const uint32_t row = (width_ * 3 + 3) & ~3u;
    std::vector<double> mean(3);
    for (uint32_t y = top; y < bottom; ++y)
      for (uint32_t x = left; x < right; ++x)
        for (int k = 0; k < 3; ++k) mean[k] += picture_[size_t{y} * row + x * 3 + k];
    for (double& m : mean) m /= double(right - left) * (bottom - top);
    return mean;
  }

  HRESULT Start(HNerilux h, Events& events) {
    return L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, Events::On, &events);
  }

  std::vector<uint8_t> picture_;
  uint32_t width_ = 0, height_ = 0;
};

class IspExposure : public IspStatistics {};

// From the model's default exposure the automatic exposure meters the
// chart's middle band by the board's sums and settles there: it reaches its
// target band, well short of its longest time and its highest gain.
TEST_P(IspExposure, SettlesShortOfItsMaximum) {
  const HNerilux h = OpenInForm(GetParam());
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 1));
  Events events;
  ASSERT_EQ(S_OK, Start(h, events));
  Pull(h, events, 40);
  uint32_t time = 0, maxTime = 0, minTime = 0;
  uint16_t gain = 0, maxGain = 0, minGain = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime")(h, &time));
  // A camera without a gain (the short-wave-infrared boards) answers no gain.
  const bool gained = L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain")(h, &gain) == S_OK;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*)>("Nerilux_get_AutoExpoRange")(
                      h, &maxTime, &minTime, &maxGain, &minGain));
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  EXPECT_LT(time, maxTime / 4) << "the exposure time";
  if (gained) {
    EXPECT_LT(gain, maxGain) << "the gain";
  }
  EXPECT_GT(events.Converged(), 0u) << "the exposure reached its target";
}

INSTANTIATE_TEST_SUITE_P(Models, IspExposure, ::testing::ValuesIn(kExposureCases),
                         [](const ::testing::TestParamInfo<SumsCase>& i) { return std::string(i.param.name); });

class IspBalance : public IspStatistics {};

// Under a light that leaves the sensor's blue at 70 % of what the model's
// balance expects, a one-push from 2000 K measures the neutral patches under
// the board's white-balance rectangle and balances them: the grey patch
// comes out grey, where the default balance would leave it yellow.
TEST_P(IspBalance, OnePushFromTwoThousandKelvinGreysTheNeutralPatch) {
  constexpr uint16_t kBlueShort[3] = {1000, 1000, 700};
  const HNerilux h = OpenInForm(GetParam(), kBlueShort);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, 2000, 1000));
  Events events;
  ASSERT_EQ(S_OK, Start(h, events));
  Pull(h, events, 3);
  Balance balance;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxTempTintCallback, void*)>("Nerilux_AwbOnePush")(h, Balance::On, &balance));
  for (uint32_t frames = 0; frames < 20 && !balance.Done(); ++frames) Pull(h, events, 1);
  ASSERT_TRUE(balance.Done()) << "the one-push answered";
  // Frames that left after the board took the new gains.
  Pull(h, events, 6);
  const std::vector<double> grey = GreyPatch();
  int32_t temp = 0, tint = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint")(h, &temp, &tint));
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  EXPECT_NE(temp, 2000) << "the temperature moved";
  EXPECT_EQ(temp, balance.temp);
  ASSERT_GT(grey[1], 10.0) << "the patch is lit";
  EXPECT_NEAR(grey[0], grey[1], 0.05 * grey[1]) << "blue against green";
  EXPECT_NEAR(grey[2], grey[1], 0.05 * grey[1]) << "red against green";
}

INSTANTIATE_TEST_SUITE_P(Models, IspBalance, ::testing::ValuesIn(kBalanceCases),
                         [](const ::testing::TestParamInfo<SumsCase>& i) { return std::string(i.param.name); });

class IspBlackBalance : public IspStatistics {
 protected:
  struct Levels {
    std::mutex mutex;
    uint16_t level[3] = {};
    bool done = false;
    static void On(const uint16_t level[3], void* ctx) {
      Levels& self = *static_cast<Levels*>(ctx);
      std::lock_guard<std::mutex> lock(self.mutex);
      std::copy(level, level + 3, self.level);
      self.done = true;
    }
    bool Done() {
      std::lock_guard<std::mutex> lock(mutex);
      return done;
    }
  };

  // Streams a few frames, then a one-push black balance to its answer.
  void OnePush(HNerilux h, Events& events, Levels& levels) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0));
    ASSERT_EQ(S_OK, Start(h, events));
    Pull(h, events, 3);
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxBlackBalanceCallback, void*)>("Nerilux_AbbOnce")(h, Levels::On, &levels));
    for (uint32_t frames = 0; frames < 20 && !levels.Done(); ++frames) Pull(h, events, 1);
    ASSERT_TRUE(levels.Done()) << "the one-push answered";
  }
};

// A one-push black balance over the chart's black patch (the last grey one
// across the middle band) gives the patch's level in each colour as the
// picture shows it (whose samples the board's processor has already
// balanced and toned), and get_BlackBalance answers the same.
TEST_P(IspBlackBalance, OnePushMeasuresTheBlackPatch) {
  const SumsCase& k = GetParam();
  const HNerilux h = OpenInForm(k);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  int32_t w = 0, hgt = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &w, &hgt));
  // The inner half of the black patch, the sixth across the middle band
  // (which lies alike from the top and from the bottom).
  const int32_t cell = w / 6;
  const NxRect black{5 * cell + cell / 4, hgt / 3 + hgt / 12, 6 * cell - cell / 4, 2 * hgt / 3 - hgt / 12};
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, const NxRect*)>("Nerilux_put_ABBAuxRect")(h, &black));
  Events events;
  Levels levels;
  ASSERT_NO_FATAL_FAILURE(OnePush(h, events, levels));
  const std::vector<double> patch = GreyPatch(5);
  uint16_t got[3] = {};
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_BlackBalance")(h, got));
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  // Levels count at the frame's depth, the picture in 8 bits.
  const double scale = k.form == Form::kDeep ? 16.0 : 1.0;
  for (int c = 0; c < 3; ++c) {
    ASSERT_GT(patch[2 - c], 2.0) << "the patch is lit";
    EXPECT_NEAR(levels.level[c] / scale, patch[2 - c], 3.0) << "colour " << c;
    EXPECT_EQ(got[c], levels.level[c]) << "colour " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Models, IspBlackBalance, ::testing::ValuesIn(kBlackCases),
                         [](const ::testing::TestParamInfo<SumsCase>& i) { return std::string(i.param.name); });

class IspMonoBlackBalance : public IspBlackBalance {};

// A one-push black balance over the default rectangle, the centre fifth,
// whose sum the board sends: the level is the mean there as the picture
// shows it, in all three.
TEST_P(IspMonoBlackBalance, OnePushTakesTheBoardsSum) {
  const HNerilux h = OpenInForm(GetParam());
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  Events events;
  Levels levels;
  ASSERT_NO_FATAL_FAILURE(OnePush(h, events, levels));
  const std::vector<double> centre = Mean(2 * width_ / 5, 2 * height_ / 5, 3 * width_ / 5, 3 * height_ / 5);
  EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
  ASSERT_GT(centre[1], 10.0) << "the centre is lit";
  // The board counts at the sensor's full depth, and the level is its sum
  // over the rectangle's pixels as it counts.
  const HRESULT depth = L<HRESULT(HNerilux)>("Nerilux_get_MaxBitDepth")(h);
  ASSERT_GE(depth, 8);
  const double scale = double(1 << (depth - 8));
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(levels.level[c] / scale, centre[1], 3.0) << "colour " << c;
}

INSTANTIATE_TEST_SUITE_P(Models, IspMonoBlackBalance, ::testing::ValuesIn(kMonoBlackCases),
                         [](const ::testing::TestParamInfo<SumsCase>& i) { return std::string(i.param.name); });

}  // namespace isp_statistics_test
}  // namespace vantrel::test
