// The cooled 1600 x 1100 cameras of chip 0x432A on the simulated board:
// their thermal model, monochrome and colour (the TEC takes the sensor to
// its target on the simulator's clock, its drive reads how far it holds it
// below the surroundings, and switching the fan off powers the TEC down),
// and the regions they accept.
#include <cstdint>
#include <tuple>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos01760kmc_camera_test {

class Atr3cmos01760kmcCooling : public ::testing::TestWithParam<uint16_t> {};

TEST_P(Atr3cmos01760kmcCooling, ReachesItsTargetAndStopsWithTheFan) {
  CmosCamera cam(GetParam());
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  uint32_t drive = 0xFFFF;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);
  ASSERT_EQ(S_OK, dev.SetTECTarget(-50));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -50; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-50, t);
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(30u, drive);  // 25.0 degrees ambient less -5.0
  ASSERT_EQ(S_OK, dev.SetFan(0));
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(0u, drive);
}

// Rows to 4, columns to 16, at least 256 x 32 grown away from the nearer
// edge; all zero is the whole frame.
TEST(Atr3cmos01760kmc, NormalisesRegions) {
  struct Case {
    RECT in, out;
  };
  const Case cases[] = {
      {{8, 5, 50, 30}, {0, 4, 256, 36}},
      {{1500, 1080, 1600, 1100}, {1344, 1068, 1600, 1100}},
      {{0, 0, 0, 0}, {0, 0, 1600, 1100}},
      {{16, 8, 600, 200}, {16, 8, 608, 200}},
  };
  CmosCamera cam(0x14EF);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const auto edges = [](const RECT& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); };
  for (const Case& c : cases) {
    RECT r = c.in;
    ASSERT_EQ(S_OK, cam.Dev().NormalizeRoi(&r));
    EXPECT_EQ(edges(c.out), edges(r)) << "from " << c.in.left << ", " << c.in.top;
  }
}

INSTANTIATE_TEST_SUITE_P(Group9, Atr3cmos01760kmcCooling, ::testing::Values(uint16_t{0x14EF}, uint16_t{0x14ED}));

}  // namespace atr3cmos01760kmc_camera_test
}  // namespace vantrel::test
