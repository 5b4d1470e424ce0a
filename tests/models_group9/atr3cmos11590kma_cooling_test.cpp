// ATR3CMOS11590KMA's cooling on the simulated board's thermal model: the
// TEC takes the sensor from the surroundings to its target on the
// simulator's clock.
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos11590kma_cooling_test {

TEST(Atr3cmos11590kma, CoolsToItsTarget) {
  CmosCamera cam(0x1437);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 3));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(3));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);
  ASSERT_EQ(S_OK, dev.SetTECTarget(-50));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -50; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-50, t);
}

}  // namespace atr3cmos11590kma_cooling_test
}  // namespace vantrel::test
