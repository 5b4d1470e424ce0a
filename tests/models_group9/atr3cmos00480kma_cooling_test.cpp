// The cooling of the cameras on the cooled I/O-line board, on the simulated
// board's thermal model: the TEC takes the sensor to its target on the
// simulator's clock and its drive shows how far it holds it below the
// surroundings, which the window heater warms; the fan off powers the TEC
// down and the sensor warms again.
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace atr3cmos00480kma_cooling_test {

// The USB 3 rows of the cameras on this cooled I/O-line board.
class CooledIoLineBoard : public ::testing::TestWithParam<uint16_t> {};

TEST_P(CooledIoLineBoard, CoolsToItsTargetAndWarmsWithTheFanOff) {
  CmosCamera cam(GetParam());
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  CUsb& dev = cam.Dev();
  int16_t t = 0;
  uint32_t drive = 0xFFFF;
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(250, t);  // the ambient
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(0u, drive);  // unpowered
  ASSERT_EQ(S_OK, dev.SetTECTarget(-100));
  ASSERT_EQ(S_OK, dev.SetTEC(1));
  for (int second = 0; second < 40 && t > -100; ++second) {
    vsim_clock_advance(1000);
    ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  }
  EXPECT_EQ(-100, t);
  // Held 35 degrees below the ambient; the heater's warmest level (4.0
  // degrees) adds to what the TEC holds back.
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(35u, drive);
  ASSERT_EQ(S_OK, dev.SetHeat(4));
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(39u, drive);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_EQ(-100, t);
  // The fan off switches the TEC off too: five seconds warm the sensor by
  // 5 degrees (the simulator's clock also runs on in real time, which a
  // loaded machine stretches by a little).
  ASSERT_EQ(S_OK, dev.SetFan(0));
  vsim_clock_advance(5000);
  ASSERT_EQ(S_OK, dev.GetTemperature(&t));
  EXPECT_GE(t, -50);
  EXPECT_LT(t, -40);
  ASSERT_EQ(S_OK, dev.GetTecVoltage(&drive));
  EXPECT_EQ(0u, drive);
}

// ATR3CMOS00480KMA, ATR3CMOS02300KMB.
INSTANTIATE_TEST_SUITE_P(Cooling, CooledIoLineBoard, ::testing::Values(0x13EA, 0x14F7));

}  // namespace atr3cmos00480kma_cooling_test
}  // namespace vantrel::test
