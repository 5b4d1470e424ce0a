// The bin and skip readouts (Nerilux_put_Mode) of the models that offer
// both, one camera of each board and sensor family: a binned readout
// averages neighbouring pixels, so at every reduced resolution the lit
// chart's mean keeps the level the skipped readout shows there, whatever
// line or clock either readout counts its exposure in (the 1280 x 960
// sensor's binned lines at a quarter of the clock and twice the skipped
// line's time, the 2448 x 2048 sensor's at twice the skipped one's clock
// and line). The tone curve is off, the picture as linear as the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim_light/live_chart.h"

namespace vantrel::test {
namespace bin_skip_light_test {

struct BinSkipCase {
  const char* name;
  uint16_t product;
};

void PrintTo(const BinSkipCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
constexpr BinSkipCase kFamilies[] = {
    // The 1280 x 960 sensor: written directly (its binned lines at a quarter of the clock) ...
    {"UCMOS01200KPA", 0x110F},
    {"GPCMOS01200KPF", 0x1005},    // ... with a guide port
    {"GPCMOS01200KPA", 0x1007},    // ... the Sony guide camera
    {"E3CMOS01230KPA", 0x110D},    // ... on the first-generation board
    {"E3CMOS01230KPB", 0x1162},    // ... behind the board's I2C master
    {"UCMOS01230KPA", 0x129E},     // ... behind the bridge, two board generations
    // The 2448 x 2048 sensor on the board that times it (binned at twice the clock) ...
    {"MTR3CMOS05000KMA", 0x10A9},
    {"MTR3CMOS05010KMA", 0x14B2},  // ... chip 0x541A on the I/O-line board
    {"ITCMOS05010KMB", 0x1361},    // ... on MTR3CMOS12290KMB's design
    {"MTR3CMOS04190KMB", 0x12FA},  // the 2048 x 2048 sensor, reduced 2, 3, 4 and 8 times
    {"MTR3CMOS02830KMA", 0x1554},  // the 1936 x 1464 sensor, 74.25 MHz
    {"ITCMOS02300KMA", 0x14E5},    // the 1920 x 1200 sensor, nine resolutions
    {"ITCMOS08110KMA", 0x13E2},    // the 2848 x 2848 sensor
    {"ITCMOS20210KMA", 0x1351},    // the 4496 x 4496 sensor
    {"ATR3CMOS16120KPA", 0x11E0},  // the cooled 4944 x 3260 sensor
    // The 2592 x 1944 sensor: behind the bridge chip ...
    {"UCMOS05100KPC", 0x1396},
    {"UCMOS05100KPD", 0x1187},     // ... its window in hardware
    {"UCMOS05100KPD_R2", 0x1236},  // ... on the C2630 family's second board
    {"UCMOS05100KPD_R4", 0x1380},  // ... on the fourth
    {"U3CMOS04900KPA", 0xC510},    // the 2560 x 1922 sensor
    {"UCMOS10070KPA", 0x1237},     // the 3664 x 2748 sensor's four colour gains
    {"UCMOS08000KPA", 0xF800},     // the 3264 x 2448 sensor, its window in hardware
    {"UCMOS08000KPD", 0x6800},     // ... its speed the PLL multiplier
    {"UCMOS09850KPH", 0x6B10},     // the 3584 x 2748 sensor
    {"U3CMOS08500KPB", 0x3850},    // the 3328 x 2548 sensor
    {"U3CMOS13500KPB", 0x3014},    // the 4096 x 3286 sensor
    {"U3CMOS13500KPC", 0x3BB4},    // ... its window 4 columns wider
    {"UCMOS13500KPA", 0xA014},     // the 4096 x 3288 sensor of two board variants
    {"U3CMOS18100KPA", 0x1142},    // the 4912 x 3684 sensor, its window in hardware
    {"U3CMOS18100KPB", 0x3018},    // ... framed by its FPGA
};
// clang-format on

class BinSkipLight : public LiveChart<BinSkipCase> {
 protected:
  // The stream again at resolution `res` in the readout `skip` chooses:
  // the mean of the whole lit picture at exposure `us`.
  double MeanAt(uint32_t res, int32_t skip, uint32_t us) {
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h_, res));
    EXPECT_LE(0, L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode")(h_, skip));
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                      &images_));
    EXPECT_LE(0, AutoExposure(0));
    EXPECT_LE(0, PutTime(us));
    PullFresh();
    return MeanOf(0, 0, w_, h24_).Grey();
  }
};

TEST_P(BinSkipLight, BinnedKeepsTheSkippedLevel) {
  StartLive(GetParam().product, false, [this](HNerilux h) {
    L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_CURVE, 0);
  });
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  const uint32_t quarter = std::max(mn, def / 4);
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h_);
  ASSERT_GT(resolutions, 1) << "a reduced resolution to bin or skip";
  for (uint32_t res = 1; res < uint32_t(resolutions); ++res) {
    const double skipped = MeanAt(res, 1, quarter);
    ASSERT_GT(skipped, 10.0) << "the chart is lit at " << quarter << " us, resolution " << res;
    ASSERT_LT(skipped, 200.0) << "the chart has room to brighten at resolution " << res;
    const double binned = MeanAt(res, 0, quarter);
    EXPECT_NEAR(binned / skipped, 1.0, 0.05)
        << "resolution " << res << " (" << w_ << " x " << h24_ << "): binned " << binned << ", skipped " << skipped;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, BinSkipLight, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<BinSkipCase>& i) { return std::string(i.param.name); });

}  // namespace bin_skip_light_test
}  // namespace vantrel::test
