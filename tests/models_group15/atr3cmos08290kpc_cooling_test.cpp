// ATR3CMOS08290KPC's cooling on the simulated board's thermal model, through
// the library's exports on the simulator's virtual clock: the TEC powered
// through 0x4700 takes the sensor from the ambient to its target and holds
// it there; switched off, the sensor warms towards the ambient again.
#include <gtest/gtest.h>

#include "support/thermal_steps.h"

namespace vantrel::test {
namespace atr3cmos08290kpc_cooling_test {

TEST(Atr3cmos08290kpcCooling, ReachesItsTargetAndWarmsWhenSwitchedOff) {
  CmosCamera cam(0x1310);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 0));
  EXPECT_EQ(250, Temperature(cam));  // the ambient, read from the woken converter
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TECTARGET, -100));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 1));
  // 1 degC a second: on its way after 20 s, there after 40.
  const int16_t halfway = After(cam, 20);
  EXPECT_LT(halfway, 250);
  EXPECT_GT(halfway, -100);
  EXPECT_EQ(-100, After(cam, 20));
  EXPECT_EQ(-100, After(cam, 10));  // held
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 0));
  const int16_t warming = After(cam, 5);
  EXPECT_GT(warming, -100);
  EXPECT_LT(warming, 0);
}

}  // namespace atr3cmos08290kpc_cooling_test
}  // namespace vantrel::test
