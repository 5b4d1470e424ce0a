// ATR3CMOS07040KMD's and ATR3CMOS07040KPC's cooling on the simulated board's
// thermal model: the TEC pulls the sensor to its target while the fan runs,
// and switching the fan off powers the TEC down, so the sensor warms again.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos07040kmd_kpc_cooling_test {

TEST(Atr3cmos07040kmdCooling, ReachesItsTargetAndWarmsWithTheFanOff) {
  for (const uint16_t product : {uint16_t{0x1308}, uint16_t{0x130C}}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    Cam& dev = cam.Dev();
    int16_t t = 0;
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
    EXPECT_EQ(250, t);  // the ambient
    ASSERT_EQ(S_OK, dev.SetTECTarget(-100));
    ASSERT_LE(0, dev.SetTEC(1));
    for (int second = 0; second < 40 && t > -100; ++second) {
      vsim_clock_advance(1000);
      ASSERT_EQ(S_OK, dev.GetTemperature(&t));
    }
    EXPECT_EQ(-100, t);
    ASSERT_LE(0, dev.SetFan(0));
    vsim_clock_advance(5000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
    EXPECT_GT(t, -100);
  }
}

}  // namespace atr3cmos07040kmd_kpc_cooling_test
}  // namespace vantrel::test
