// The boards whose registers hold no exposure of their own, lit by the lines
// their sensor exposes for at the line the board keeps: a setting that
// gives the sensor another line (the speed, the bandwidth share, the
// conversion gain's readout) or another frame writes the same exposure in
// other lines, and the chart is lit alike. The 1920 x 1080 and 1920 x 1200
// sensors' line is the board's ticks of a whole frame over the frame's
// lines; the 720 x 540 short-wave-infrared sensor's the board's line length
// (its gain decoded too: twice the gain twice as bright); the 8900 x 9120
// sensor's frame follows the bandwidth and not its exposure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim_light/live_chart.h"

namespace vantrel::test {
namespace line_setting_light_test {

enum class Setting { kSpeed, kBandwidth, kConversionGain };

struct SettingCase {
  const char* name;
  uint16_t product;
  Setting setting;
  std::vector<int32_t> values;  // each set in turn, the stream started again
  bool gain = false;            // the board's gain is decoded too
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SettingCase kCases[] = {
    {"GPCMOS02000KPA_Speeds", 0x14D0, Setting::kSpeed, {0, 1}},                // 4 and 2 times the line
    {"GPCMOS02000KMA_USB2_Speeds", 0x14AC, Setting::kSpeed, {0, 1}},          // ... ten times longer still
    {"ITCMOS02070KMA_Bandwidths", 0x14DD, Setting::kBandwidth, {50, 25}},     // the line of the share
    {"ATR3CMOS02300KMA_Speeds", 0x1509, Setting::kSpeed, {0, 1}},             // pairs of lines
    {"ATR3CMOS02300KPA_HighGain", 0x1485, Setting::kConversionGain, {1, 0}},  // a longer line and frame
    {"ATR3CMOS00390KMB_Speeds", 0x1365, Setting::kSpeed, {0, 1}, true},       // the board's line length
    {"ATR3CMOS81170KMA_Bandwidths", 0x15CA, Setting::kBandwidth, {25, 50}},   // a longer frame, its lines kept
};
// clang-format on

class LineSettings : public LiveChart<SettingCase> {
 protected:
  void Set(Setting setting, int32_t value) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
    const auto option = L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    switch (setting) {
      case Setting::kSpeed:
        ASSERT_LE(0, L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h_, static_cast<uint16_t>(value)));
        break;
      case Setting::kBandwidth:
        ASSERT_LE(0, option(h_, NX_OPTION_BANDWIDTH, value));
        break;
      case Setting::kConversionGain:
        ASSERT_LE(0, option(h_, NX_OPTION_CG, value));
        break;
    }
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                      &images_));
    ASSERT_LE(0, AutoExposure(0));
  }
};

TEST_P(LineSettings, BrightnessKeepsToTheExposure) {
  const SettingCase& c = GetParam();
  StartLive(c.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  const uint32_t quarter = std::max(mn, def / 4);
  const double first = LitPatch(quarter, 0);
  ASSERT_GT(first, 15.0) << "the patch is lit at " << quarter << " us";
  ASSERT_LT(first, 100.0) << "the patch has room to brighten at " << quarter << " us";
  for (int32_t v : c.values) {
    Set(c.setting, v);
    EXPECT_NEAR(LitPatch(quarter, 0) / first, 1.0, 0.12) << "set to " << v;
  }
  if (!c.gain) return;
  uint16_t gmin = 0, gmax = 0, gdef = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint16_t*, uint16_t*, uint16_t*)>("Nerilux_get_ExpoAGainRange")(h_, &gmin, &gmax,
                                                                                                      &gdef));
  ASSERT_GE(gmax, 2 * gdef);
  const double base = LitPatch(quarter, gdef);
  EXPECT_NEAR(LitPatch(quarter, 2 * gdef) / base, 2.0, 0.12) << "twice the gain";
}

INSTANTIATE_TEST_SUITE_P(Boards, LineSettings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SettingCase>& i) { return std::string(i.param.name); });

}  // namespace line_setting_light_test
}  // namespace vantrel::test
