// ATR3CMOS19850KMC's cooling on the simulated board's thermal model: the
// TEC takes the sensor to its target on the simulator's clock, the window
// heater warms the surroundings it holds the sensor below, and the fan off
// powers the TEC down, so the sensor warms again.
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos19850kmc_cooling_test {

constexpr uint16_t kUsb3 = 0x141A;

TEST(Atr3cmos19850kmc, CoolsToItsTargetAndWarmsWithTheFanOff) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  uint32_t drive = 0xFFFF;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);  // the ambient
  ASSERT_EQ(S_OK, dev.SetTECTarget(-50));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -50; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-50, t);
  // Held 30 degrees below the ambient; the heater's warmest level (4.0
  // degrees) adds to what the TEC holds back, the sensor kept at its target.
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(30u, drive);
  ASSERT_EQ(S_OK, dev.SetHeat(4));
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(34u, drive);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(-50, t);
  // The fan off switches the TEC off too: five seconds warm the sensor by
  // about 5 degrees (the simulator's clock also runs on in real time).
  ASSERT_EQ(S_OK, dev.SetFan(0));
  vsim_clock_advance(5000);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_GE(t, 0);
  EXPECT_LT(t, 20);
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(0u, drive);
}

}  // namespace atr3cmos19850kmc_cooling_test
}  // namespace vantrel::test
