// The cooling of the cooled boards of chip 0x1291 with the frame memory at
// 0xE200 (ATR3CMOS24500KPB, and ATR3CMOS61040KPA and ATR3CMOS61040KMB in a
// row each) on the simulated board's thermal model, through the library's
// exports on the simulator's virtual clock: the TEC powered through 0x4700
// takes the sensor from the ambient to its target and holds it there; the
// fan's level 0 powers the block down and the sensor warms again; the
// heater, on at a level, warms the unpowered sensor past the ambient.
#include <gtest/gtest.h>

#include "support/thermal_steps.h"

namespace vantrel::test {
namespace cooled_1291_cooling_test {

TEST(Cooled1291Cooling, ReachesItsTargetWarmsWithTheFanOffAndWithTheHeater) {
  for (const uint16_t product : {0x12EC, 0x12E8, 0x12EB}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 0));
    EXPECT_EQ(250, Temperature(cam));  // the ambient, read from the latched converter
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TECTARGET, -100));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 1));
    // 1 degC a second at the fan's level 4 (the fastest): on its way after
    // 20 s, there after 40, held.
    const int16_t halfway = After(cam, 20);
    EXPECT_LT(halfway, 250);
    EXPECT_GT(halfway, -100);
    EXPECT_EQ(-100, After(cam, 20));
    EXPECT_EQ(-100, After(cam, 10));
    // The fan's level 0 powers the TEC block down: warming towards the
    // ambient.
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_FAN, 0));
    const int16_t warming = After(cam, 5);
    EXPECT_GT(warming, -100);
    EXPECT_LT(warming, 0);
    EXPECT_EQ(250, After(cam, 400));
    // The heater at level 1 (value 350) warms the unpowered sensor 0.5 degC
    // past the ambient; off, it drifts back.
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_HEAT, 1));
    EXPECT_EQ(255, After(cam, 10));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_HEAT, 0));
    EXPECT_EQ(250, After(cam, 10));
  }
}

}  // namespace cooled_1291_cooling_test
}  // namespace vantrel::test
