// ATR3CMOS08980KMA's cooling on the simulated board's thermal model: the
// TEC takes the sensor to its target on the simulator's clock, and every
// stop of the stream switches the cooler off, so the sensor warms again.
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos08980kma_cooling_test {

constexpr uint16_t kUsb3 = 0x1416;

TEST(Atr3cmos08980kma, CoolsToItsTargetAndWarmsOnceTheStreamStops) {
  CmosCamera cam(kUsb3);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);  // the ambient
  ASSERT_EQ(S_OK, dev.SetTECTarget(-100));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -100; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-100, t);
  // The stop powers the TEC down: five seconds warm the sensor by about 5
  // degrees (the simulator's clock also runs on in real time).
  cam.Api()->StopCamera();
  vsim_clock_advance(5000);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_GE(t, -50);
  EXPECT_LT(t, -40);
}

}  // namespace atr3cmos08980kma_cooling_test
}  // namespace vantrel::test
