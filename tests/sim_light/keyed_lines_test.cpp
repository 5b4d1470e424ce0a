// The sensors whose exposure is lines of a length their model's own tables
// give by speed, resolution or bin/skip mode, which no register holds: the
// simulator picks the line by what the library wrote (the index of the
// board's speed request, the blanking or the read mode each writes, the
// clock divider or the PLL each speed programs), so that at every speed and
// in every readout, whose lines are others, the same exposure lights the
// chart alike; so too the sensor of chip 0xCB17 that counts half lines at
// one resolution and quarter lines at the other, told apart by the output
// width it holds, and the open bridge's sensor whose line its register
// holds, its shutter counted from the frame's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "sim_light/live_chart.h"

namespace vantrel::test {
namespace keyed_lines_test {

// A camera on the chart at a quarter of its default exposure, and the
// patch as lit there, then started again after a change of readout: the
// same exposure lights it alike.
template <typename Param>
class KeyedChart : public LiveChart<Param> {
 protected:
  void LightFirst(uint16_t product) {
    this->StartLive(product);
    uint32_t mn = 0, mx = 0, def = 0;
    ASSERT_EQ(S_OK, this->TimeRange(&mn, &mx, &def));
    quarter_ = std::max(mn, def / 4);
    first_ = this->LitPatch(quarter_, 0);
    ASSERT_GT(first_, 15.0) << "the patch is lit at " << quarter_ << " us";
    ASSERT_LT(first_, 100.0) << "the patch has room to brighten at " << quarter_ << " us";
  }
  void ExpectLitAlikeAfter(const std::function<void(HNerilux)>& change, const std::string& what) {
    ASSERT_EQ(S_OK, this->template L<HRESULT(HNerilux)>("Nerilux_Stop")(this->h_));
    change(this->h_);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(S_OK, this->template L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(
                        this->h_, Images::On, &this->images_));
    ASSERT_LE(0, this->AutoExposure(0));
    EXPECT_NEAR(this->LitPatch(quarter_, 0) / first_, 1.0, 0.12) << what;
  }

  uint32_t quarter_ = 0;
  double first_ = 0;
};

struct SpeedLinesCase {
  const char* name;
  uint16_t product;
};

// clang-format off
constexpr SpeedLinesCase kSpeedLines[] = {
    {"UCMOS01300KPA", 0xF130},  // a line of 6704, 3352 or 1676 clocks by the speed request's index
    {"UCMOS01300KPB", 0x6130},  // ... of 3352 or 1676
    {"UCMOS01300KMA", 0xA131},  // a clock of 24 or 48 MHz by the speed request's index
    {"UCMOS01300KMB", 0x6131},  // a line of 2977 or 1553 clocks by the blanking, the request's index alike
    {"UCMOS01200KMA", 0x6121},  // a clock of 24 or 48 MHz by the speed request's index
    {"UCMOS02000KPC", 0x6200},  // a clock of 12 to 48 MHz by the speed request's index, in UYVY
    {"U3CMOS04900KPA", 0xC510},  // the PLL's clock of 81 to 96 MHz by the speed's program
    {"UCMOS00300KPA", 0x6035},   // a line of 2256, 1692 or 1128 clocks by the sensor's clock divider
    {"UCMOS02000KPB", 0x1251},   // its line register's 10560, 7500 or 5280 clocks, the shutter from the frame's end
};
// clang-format on

void PrintTo(const SpeedLinesCase& c, std::ostream* os) { *os << c.name; }

class SpeedLines : public KeyedChart<SpeedLinesCase> {};

TEST_P(SpeedLines, BrightnessKeepsToTheExposureAtEverySpeed) {
  LightFirst(GetParam().product);
  if (HasFatalFailure()) return;
  const HRESULT maxSpeed = L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h_);
  ASSERT_GT(maxSpeed, 0) << "more than one speed";
  for (uint16_t speed = 0; speed <= uint16_t(maxSpeed) && !HasFatalFailure(); ++speed) {
    ExpectLitAlikeAfter(
        [&](HNerilux h) { ASSERT_LE(0, L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h, speed)); },
        "at speed " + std::to_string(speed));
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SpeedLines, ::testing::ValuesIn(kSpeedLines),
                         [](const ::testing::TestParamInfo<SpeedLinesCase>& i) { return std::string(i.param.name); });

// The other resolutions and bin/skip modes than the smallest resolution's
// default (skipped on the 2560 x 1922 sensor), each of its own line.
struct ReadoutCase {
  const char* name;
  uint16_t product;
  uint32_t resolution;
  int32_t skip;  // the bin/skip mode set so, or -1: left as it is
};

// clang-format off
constexpr ReadoutCase kReadouts[] = {
    {"U3CMOS04900KPA_Binned", 0xC510, 2, 0},        // 3840 clocks, not the skipped 1840
    {"U3CMOS04900KPA_1280Binned", 0xC510, 1, 0},    // 3200
    {"U3CMOS04900KPA_USB2_Binned", 0xD510, 2, 0},   // 3840, not 2040
    {"U3CMOS04900KPC_1280Skipped", 0x3510, 1, 1},   // 2520
    {"UCMOS00300KPA_640", 0x6035, 0, -1},           // 1768 clocks, not the 320 x 240 readout's 1128
    {"UCMOS02070KPA_1920", 0x1564, 0, -1},          // half lines, not the binned readout's quarters
};
// clang-format on

void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.name; }

class ReadoutLines : public KeyedChart<ReadoutCase> {};

TEST_P(ReadoutLines, BrightnessKeepsToTheExposureInEachReadout) {
  const ReadoutCase& r = GetParam();
  LightFirst(r.product);
  if (HasFatalFailure()) return;
  ExpectLitAlikeAfter(
      [&](HNerilux h) {
        ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, r.resolution));
        if (r.skip >= 0) {
          ASSERT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode")(h, r.skip));
        }
      },
      r.name);
}

INSTANTIATE_TEST_SUITE_P(Boards, ReadoutLines, ::testing::ValuesIn(kReadouts),
                         [](const ::testing::TestParamInfo<ReadoutCase>& i) { return std::string(i.param.name); });

// MTR3CMOS12580KMA's board counts the exposure past a fixed part that its
// sample width sets (72 us at 8 bits, 50 at 12): a short exposure, where
// that part is most of it, lights the sensor's samples alike at either
// width.
class SampleWidths : public LiveChart<SpeedLinesCase> {
 protected:
  // The mean sample over full scale at `us`.
  double MeanAt(uint32_t us) {
    EXPECT_LE(0, PutTime(us));
    PullFresh();
    const double top = double((1u << rawBits_) - 1);
    const size_t bytes = bits_ / 8;
    uint64_t sum = 0;
    for (uint32_t y = 0; y < h24_; ++y) {
      const uint8_t* at = pixels_.data() + y * row_;
      for (uint32_t x = 0; x < w_; ++x, at += bytes) sum += bytes == 2 ? at[0] | at[1] << 8 : at[0];
    }
    return double(sum) / top / (double(w_) * h24_);
  }
};

TEST_P(SampleWidths, ShortExposureLightsAlikeAtEitherWidth) {
  constexpr uint32_t kShort = 150;  // 78 us past the 8-bit part, 100 past the 12-bit one
  StartLive(GetParam().product, true, [&](HNerilux h) {
    ASSERT_LE(0, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_BITDEPTH, 0));
  });
  ASSERT_EQ(8u, rawBits_);
  const double narrow = MeanAt(kShort);
  ASSERT_GT(narrow, 0.01) << "lit at " << kShort << " us";
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
  ASSERT_LE(0, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h_, NX_OPTION_BITDEPTH, 1));
  uint32_t fourCC = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*)>("Nerilux_get_RawFormat")(h_, &fourCC, &rawBits_));
  ASSERT_EQ(12u, rawBits_);
  bits_ = 16;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                    &images_));
  ASSERT_LE(0, AutoExposure(0));
  EXPECT_NEAR(MeanAt(kShort) / narrow, 1.0, 0.08) << "12 bits against 8";
}

INSTANTIATE_TEST_SUITE_P(Boards, SampleWidths, ::testing::Values(SpeedLinesCase{"MTR3CMOS12580KMA", 0x158A}),
                         [](const ::testing::TestParamInfo<SpeedLinesCase>& i) { return std::string(i.param.name); });

// The clock of the 2560 x 1922 sensor's PLL as its speeds program it (the
// multiplier in the high byte of 0x11, the divider 7 in 0x12, of a 12 MHz
// reference: 81 to 96 MHz) and the exposure its lines make, exactly: the
// light above compares speeds with each other, where a clock wrong alike at
// every speed cancels out.
TEST(KeyedPllClock, TheExposureIsLinesOfTheProgrammedClock) {
  VsimConfig config{};
  vsim_live_config(0xC510, &config);
  ASSERT_GT(config.liveExposureUs, 0u);
  const struct {
    uint16_t multiplier;
    double clockKHz;
  } cases[] = {{54, 81000}, {60, 90000}, {64, 96000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.multiplier);
    vsim_reset();
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    // 0x12345 lines of the full resolution's mode on the fast link, whose
    // blanking of 450 names its line of 3460 clocks.
    vsim_set_register(id, 0x05, 450);
    vsim_set_register(id, 0x08, 0x1);
    vsim_set_register(id, 0x09, 0x2345);
    EXPECT_EQ(1.0, vsim_live_light(id)) << "no exposure before the clock is programmed";
    vsim_set_register(id, 0x11, static_cast<uint16_t>(c.multiplier * 256 + 1));
    vsim_set_register(id, 0x12, 7);
    const double us = 0x12345 * 3460 * 1000.0 / c.clockKHz;
    EXPECT_DOUBLE_EQ(us / config.liveExposureUs, vsim_live_light(id));
  }
  vsim_reset();
}

}  // namespace keyed_lines_test
}  // namespace vantrel::test
