// The simulator's chart (VANTREL_SIM's ":live") as a host sees it through
// the library, on boards of several kinds: its brightness follows the
// exposure and the gain the library programmed, decoded from what it wrote
// (twice the exposure or twice the gain twice as bright, until the sensor's
// full scale), its grey patches come out grey under the model's default
// white balance whatever the order of its colour mosaic, and the library's
// automatic exposure settles on it. The simulator's clock held: only the
// library's own pauses and the frames' own times move it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim_light/live_chart.h"

namespace vantrel::test {
namespace live_light_test {

struct LightCase {
  const char* name;
  uint16_t product;
  bool gain = false;  // the board's gain is decoded too
};

// clang-format off
constexpr LightCase kBoards[] = {
    {"ATR3CCD06050KMA", 0x103A, true},        // the Sony CCD board of 32-bit registers
    {"ATR3SWIR01310KMD", 0x1332, true},       // the short-wave-infrared board counting exposure lines
    {"ATR3SWIR01310KMD_USB2", 0x1333, true},  // ... and timing the exposure itself
    {"ATR3CMOS16780KMA", 0x14FE, false},      // a board timing its sensor in microseconds
    // The CCD boards: the FPGA's frame less the front end's sweep in lines
    {"EXCCD00300KMA", 0x8306, true},
    {"EXCCD00300KMC", 0x8309, true},  // ... and the last line's clocks
    {"EXCCD05000KMA", 0x8527, true},  // ... in the frame of the sensor's mode
    // the front end's whole frames and shutter line, in the setup-field form
    {"EXCCD01400KMA", 0x8142, true},
    {"EXCCD01400KMD", 0x9143, true},  // ... in the five-byte form
};
// clang-format on

// Colour models of each mosaic order and of boards of different kinds.
constexpr LightCase kColours[] = {
    {"ATR3CCD01430KPA_RGGB", 0x11D4},  {"ATR3CCD06050KPA_GRBG", 0x1039}, {"ITCMOS01760KPB_GBRG", 0x1402},
    {"ATR3CMOS16270KPA_BGGR", 0x106B}, {"E3CMOS02300KPA_GRBG", 0x400C},
};

class LitBoards : public LiveChart<LightCase> {};
class ChartColours : public LiveChart<LightCase> {};

// Twice the exposure and twice the gain each light the chart twice as
// brightly, from a quarter of the model's default exposure; more light
// clips at full scale. The library's own encodings round the times and
// gains a little.
TEST_P(LitBoards, BrightnessFollowsExposureAndGain) {
  const LightCase& m = GetParam();
  StartLive(m.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  uint16_t gmin = 0, gmax = 0, gdef = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*, uint16_t*, uint16_t*)>("Nerilux_get_ExpoAGainRange")(h_, &gmin, &gmax,
                                                                                                      &gdef));
  const uint32_t quarter = std::max(mn, def / 4);
  // A board whose gain is not decoded is left at its own.
  const uint16_t unity = m.gain ? gdef : 0;
  const double base = LitPatch(quarter, unity);
  ASSERT_GT(base, 15.0) << "the patch is lit at " << quarter << " us";
  ASSERT_LT(base, 100.0) << "the patch has room to brighten at " << quarter << " us";
  EXPECT_NEAR(LitPatch(2 * quarter, unity) / base, 2.0, 0.12) << "twice the exposure";
  if (m.gain && gmax >= 2 * gdef) {
    EXPECT_NEAR(LitPatch(quarter, 2 * gdef) / base, 2.0, 0.12) << "twice the gain";
  }
  // Twice the default exposure clips the white patch (at either end of the
  // band, the picture being mirrored or not).
  EXPECT_LE(0, PutTime(std::min(mx, 8 * quarter)));
  PullFresh();
  EXPECT_GT(std::max(Patch(0).Grey(), Patch(5).Grey()), 250.0) << "full scale";
  EXPECT_NEAR(LitPatch(quarter, unity), base, 1.0) << "back where it was";
}

INSTANTIATE_TEST_SUITE_P(Boards, LitBoards, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

// The CCD boards of several line speeds, and the 2592 x 1944 sensor whose
// PLL each speed programs anew: at each speed the line (and on some the
// pixel clock) is another, the exposure written in other lines, and the
// same exposure lights the chart alike.
// The boards of one fixed timing take the speed at the start: the stream is
// started again there.
constexpr LightCase kSpeedBoards[] = {
    {"EXCCD00430KPC", 0x805A},                             // the slowest speed on half the pixel clock
    {"EXCCD00300KMC", 0x8309},                             // single clocks
    {"EXCCD01400KPA", 0x814D}, {"EXCCD00300KMA", 0x8306},  // fixed, the front end's speed row naming the clock
    {"EXCCD00300KMD", 0x8031},                             // fixed, the front end's frames and shutter line
    {"UCMOS05100KPF", 0xF510},  // its line twice the blanking plus the window, in clocks of the PLL
    {"UCMOS05100KPD", 0x1187},  // ... of its board's own PLL table
};

class SpeedBoards : public LiveChart<LightCase> {};

TEST_P(SpeedBoards, BrightnessKeepsToTheExposureAtEverySpeed) {
  StartLive(GetParam().product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  const uint32_t quarter = std::max(mn, def / 4);
  const double fastest = LitPatch(quarter, 0);
  ASSERT_GT(fastest, 15.0) << "the patch is lit at " << quarter << " us";
  for (uint16_t speed : {uint16_t{0}, uint16_t{1}}) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
    ASSERT_LE(0, L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h_, speed));
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                      &images_));
    ASSERT_LE(0, AutoExposure(0));
    EXPECT_NEAR(LitPatch(quarter, 0) / fastest, 1.0, 0.12) << "at speed " << speed;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SpeedBoards, ::testing::ValuesIn(kSpeedBoards),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

// The 2592 x 1944 sensor's binned and skipped readouts of one resolution:
// each counts the exposure in lines of its own length, and the same
// exposure lights the chart alike in both.
constexpr LightCase kReadModeBoards[] = {
    {"UCMOS05100KPF", 0xF510},  // the line twice the mode's blanking plus the window
    {"UCMOS05100KMA", 0x6511},  // the line a constant of the description by read mode
};

class ReadModeBoards : public LiveChart<LightCase> {};

TEST_P(ReadModeBoards, BrightnessKeepsToTheExposureBinnedOrSkipped) {
  StartLive(GetParam().product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  const uint32_t quarter = std::max(mn, def / 4);
  const double binned = LitPatch(quarter, 0);
  ASSERT_GT(binned, 15.0) << "the patch is lit at " << quarter << " us";
  ASSERT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode")(h_, 1));
  EXPECT_NEAR(LitPatch(quarter, 0) / binned, 1.0, 0.12) << "skipped";
  ASSERT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode")(h_, 0));
  EXPECT_NEAR(LitPatch(quarter, 0) / binned, 1.0, 0.12) << "binned again";
}

INSTANTIATE_TEST_SUITE_P(Boards, ReadModeBoards, ::testing::ValuesIn(kReadModeBoards),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

// The Sony sensors whose line follows the board's bin mode, full and
// binned: the shutter counts lines of each readout's clock (the binned
// 3072 x 2048 readout's lines counted twice, the binned 1920 x 1200 line
// in halves, the binned 684 x 512 readout's clocks nine times over, the
// 2048 x 1536 sensor's full readout on USB 2.0 at 27 MHz and its binned
// one at 27 MHz counted four times over), and the same exposure lights the
// chart alike in both. A model's tone curve, where it has one, is off: the
// picture as linear as the samples.
constexpr LightCase kBinModeBoards[] = {
    {"E3CMOS06300KMA", 0x1150},  // lines counted twice, binned
    {"E3CMOS06300KPA", 0x1100},  // ... at a quarter of the clock
    {"E3CMOS02300KPA", 0x400C},  // the binned line in halves
    {"UCMOS03100KPJ", 0xF312},   // 21.3 MHz binned 3 x 3, nine times over
    {"MTR3ISPM03150KPB", 0x113A},
    // 27 MHz full on USB 2.0, 27 MHz four times over binned
    {"U3CMOS03150KPF_USB2", 0xD312},
};

class BinModeBoards : public LiveChart<LightCase> {};

TEST_P(BinModeBoards, BrightnessKeepsToTheExposureFullOrBinned) {
  StartLive(GetParam().product, false, [this](HNerilux h) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, 0));
    L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_CURVE, 0);
  });
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  const uint32_t quarter = std::max(mn, def / 4);
  const double full = LitPatch(quarter, 0);
  ASSERT_GT(full, 15.0) << "the patch is lit at " << quarter << " us";
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h_);
  // The resolution changes between runs.
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h_, uint32_t(resolutions - 1)));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                    &images_));
  ASSERT_LE(0, AutoExposure(0));
  EXPECT_NEAR(LitPatch(quarter, 0) / full, 1.0, 0.12) << "binned";
  EXPECT_NEAR(LitPatch(2 * quarter, 0) / full, 2.0, 0.24) << "binned, twice the exposure";
}

INSTANTIATE_TEST_SUITE_P(Boards, BinModeBoards, ::testing::ValuesIn(kBinModeBoards),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

// Automatic exposure on the chart finds a time inside the model's range at
// which the metered picture stands at its target, and holds it.
TEST_P(LitBoards, AutoExposureSettlesOnTheChart) {
  const LightCase& m = GetParam();
  StartLive(m.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  uint16_t target = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_AutoExpoTarget")(h_, &target));
  // From a dark start, well away from the answer.
  ASSERT_LE(0, PutTime(std::max(mn, def / 8)));
  ASSERT_LE(0, AutoExposure(1));
  std::vector<uint32_t> times;
  for (int i = 0; i < 40; ++i) {
    PullFresh();
    times.push_back(Time());
  }
  const uint32_t last = times.back();
  EXPECT_GT(last, mn) << "not at the shortest time";
  EXPECT_LT(last, mx) << "not at the longest time";
  for (size_t i = times.size() - 6; i < times.size(); ++i)
    EXPECT_EQ(times[i], last) << "frame " << i << " of a settled exposure";
  NxRect rc{};
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxRect*)>("Nerilux_get_AEAuxRect")(h_, &rc));
  ASSERT_LT(rc.left, rc.right);
  ASSERT_LT(rc.top, rc.bottom);
  const uint32_t right = std::min(uint32_t(rc.right), w_), bottom = std::min(uint32_t(rc.bottom), h24_);
  const Mean metered = MeanOf(uint32_t(std::max(rc.left, 0)), uint32_t(std::max(rc.top, 0)), right, bottom);
  EXPECT_NEAR(metered.Grey(), target, 0.15 * target) << "at " << last << " us, gain " << Gain();
  EXPECT_LE(0, AutoExposure(0));
}

// Every grey patch comes out grey under the model's default white balance.
TEST_P(ChartColours, GreyPatchesAreGrey) {
  StartLive(GetParam().product);
  PullFresh();
  for (uint32_t i = 0; i < 5; ++i) {
    const Mean p = Patch(i);
    EXPECT_GT(p.rgb[1], 5.0) << "patch " << i << " is lit";
    EXPECT_NEAR(p.rgb[0], p.rgb[1], 3.0) << "patch " << i << ": red against green";
    EXPECT_NEAR(p.rgb[2], p.rgb[1], 3.0) << "patch " << i << ": blue against green";
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ChartColours, ::testing::ValuesIn(kColours),
                         [](const ::testing::TestParamInfo<LightCase>& i) { return std::string(i.param.name); });

}  // namespace live_light_test
}  // namespace vantrel::test
