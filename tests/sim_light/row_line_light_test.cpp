// The chart lit through the sensors whose exposure counts rows of their
// blanking, their window's width and their read mode's own part, at a
// pixel clock their speed divides: the 2048 x 1536 sensor (its rows no
// shorter than its read mode's shortest) and the 1600 x 1200 one, whose
// model takes its rows from a table by speed and resolution. At another
// speed (another divider and blanking), another resolution's read mode and
// a window of another width, the same exposure counts other rows and
// lights the chart alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "sim_light/live_chart.h"

namespace vantrel::test {
namespace row_line_light_test {

struct ReadoutCase {
  const char* name;
  uint16_t product;
  uint16_t speed;
  uint32_t resolution;
  uint32_t roiWidth, roiHeight;  // a window of the resolution's (0: its whole frame)
};

void PrintTo(const ReadoutCase& r, std::ostream* os) { *os << r.name; }

// Each read against the model's smallest resolution at its default speed
// (the fastest clock), its whole frame.
// clang-format off
const ReadoutCase kReadouts[] = {
    {"UCMOS03100KPE_Speed0", 0x1186, 0, 2, 0, 0},           // the clock divided by 4, another blanking
    {"UCMOS03100KPE_Full_Speed3", 0x1186, 3, 0, 640, 480},  // the 1:1 mode's part, the widest blanking
    {"UCMOS03100KPE_Binned", 0x1186, 5, 1, 640, 480},       // the columns counted at 2:1
    {"UCMOS03100KPK_Speed1", 0x6310, 1, 2, 0, 0},           // the clock divided by 2, its own blanking
    {"UCMOS01900KPC_Speed0", 0x5002, 0, 2, 0, 0},           // the table's line at the clock divided by 4
    {"UCMOS01900KPC_Binned", 0x5002, 5, 1, 0, 0},           // ... of the 2:1 mode, the whole area at 2:1
    {"UCMOS03100KPL_Binned_Speed4", 0x5003, 4, 1, 0, 0},    // ... of the 2048 x 1536 area
};
// clang-format on

class RowLineReadouts : public LiveChart<ReadoutCase> {};

TEST_P(RowLineReadouts, BrightnessKeepsToTheExposure) {
  const ReadoutCase& r = GetParam();
  StartLive(r.product);
  uint32_t mn = 0, mx = 0, def = 0;
  ASSERT_EQ(S_OK, TimeRange(&mn, &mx, &def));
  // Half the default: enough rows that the library's rounding to whole
  // ones stays small, the patch still short of full scale.
  const uint32_t half = def / 2;
  const double smallest = LitPatch(half, 0);
  ASSERT_GT(smallest, 15.0) << "the patch is lit at " << half << " us";
  ASSERT_LT(smallest, 200.0) << "the patch has room to brighten at " << half << " us";
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h_));
  ASSERT_LE(0, L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h_, r.speed));
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h_, r.resolution));
  if (r.roiWidth) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(
                        h_, 0, 0, r.roiWidth, r.roiHeight));
  }
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h_, Images::On,
                                                                                                    &images_));
  ASSERT_LE(0, AutoExposure(0));
  EXPECT_NEAR(LitPatch(half, 0) / smallest, 1.0, 0.12) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Sensors, RowLineReadouts, ::testing::ValuesIn(kReadouts),
                         [](const ::testing::TestParamInfo<ReadoutCase>& i) { return std::string(i.param.name); });

}  // namespace row_line_light_test
}  // namespace vantrel::test
