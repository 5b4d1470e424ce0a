// The cooled 9568 x 6380 cameras' cooling on the simulated board's thermal
// model, through the library's exports on the simulator's virtual clock:
// the TEC powered through 0x4700 takes the sensor from the ambient to its
// target (0x4800) and holds it there, the temperature latched at 0x8800;
// switched off, the sensor warms towards the ambient again.
#include <gtest/gtest.h>

#include "models_cmos/cmos_camera.h"

namespace vantrel::test {
namespace {

int16_t Temperature(const CmosCamera& cam) {
  int16_t t = -1;
  EXPECT_EQ(S_OK, Nerilux_get_Temperature(cam.handle, &t));
  return t;
}

// The temperature after `seconds` more on the simulator's clock.
int16_t After(const CmosCamera& cam, int seconds) {
  for (int s = 0; s < seconds; ++s) vsim_clock_advance(1000);
  return Temperature(cam);
}

TEST(Cooled9568Cooling, ReachesItsTargetAndWarmsWhenSwitchedOff) {
  for (const uint16_t product : {0x12E8, 0x12EB}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 0));
    EXPECT_EQ(250, Temperature(cam));  // the ambient, latched while the TEC is off
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TECTARGET, -100));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 1));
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
}

}  // namespace
}  // namespace vantrel::test
