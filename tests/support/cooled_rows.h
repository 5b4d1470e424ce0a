// The cooled cameras on the simulated board's thermal model, through the
// library's exports on the simulator's virtual clock: the TEC takes the
// sensor to its target while the fan runs, its drive reads the row's full
// value while it pulls and then how far it holds the sensor below the
// surroundings (never above the full value), the heater's levels warm the
// surroundings, the fan's speed sets how fast the TEC pulls, and stopping
// the fan powers the TEC down so that the sensor warms again. Each group's
// test instantiates it with its rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/cmos_camera.h"

namespace vantrel::test {

struct CooledRow {
  const char* name;
  uint16_t product;
  int32_t fanLevels;  // the row's fastest fan level
  int32_t fullDrive;  // the TEC's drive while it pulls: the row's maximum (0: the camera reads no drive)
  bool heater;
};

// The test's name for the row: its product's.
inline std::string CooledRowName(const ::testing::TestParamInfo<CooledRow>& info) { return info.param.name; }

class CooledRows : public ::testing::TestWithParam<CooledRow> {
 protected:
  // A camera of the row, opened, its fan at `fan`.
  std::unique_ptr<CmosCamera> Opened(int32_t fan) const {
    auto cam = std::make_unique<CmosCamera>(GetParam().product);
    EXPECT_NE(nullptr, cam->handle);
    if (!cam->handle) return cam;
    EXPECT_LE(0, Nerilux_put_Option(cam->handle, NX_OPTION_FAN, fan));
    return cam;
  }
  static int16_t Temperature(const CmosCamera& cam) {
    int16_t t = -1;
    EXPECT_EQ(S_OK, Nerilux_get_Temperature(cam.handle, &t));
    return t;
  }
  static int32_t Drive(const CmosCamera& cam) {
    int32_t drive = -1;
    EXPECT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_TEC_VOLTAGE, &drive));
    return drive;
  }
  static void Cool(const CmosCamera& cam, int16_t target) {
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TECTARGET, target));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TEC, 1));
  }
};

TEST_P(CooledRows, ReachesItsTargetAndWarmsWithTheFanStopped) {
  const CooledRow& row = GetParam();
  const auto cam = Opened(row.fanLevels);
  ASSERT_NE(nullptr, cam->handle);
  const auto drive = [&](int32_t want) {
    if (row.fullDrive) {
      EXPECT_EQ(want, Drive(*cam));
    }
  };
  EXPECT_EQ(250, Temperature(*cam));  // the ambient
  drive(0);                           // unpowered
  Cool(*cam, -500);
  drive(row.fullDrive);
  int16_t t = 250;
  for (int second = 0; second < 100 && t > -500; ++second) {
    vsim_clock_advance(1000);
    t = Temperature(*cam);
  }
  EXPECT_EQ(-500, t);
  // Held 75 degrees below the ambient, each heater level warmer; the drive
  // stays within the row's maximum.
  const auto held = [&](int32_t degrees) { return degrees < row.fullDrive ? degrees : row.fullDrive; };
  drive(held(75));
  if (row.heater) {
    const struct { int32_t level, degrees; } heats[] = {{1, 75}, {2, 76}, {3, 77}, {4, 79}, {0, 75}};
    for (const auto& h : heats) {
      SCOPED_TRACE(h.level);
      ASSERT_LE(0, Nerilux_put_Option(cam->handle, NX_OPTION_HEAT, h.level));
      drive(held(h.degrees));
      EXPECT_EQ(-500, Temperature(*cam));
    }
  }
  // The fan stopped, the TEC is off: five seconds warm the sensor by 5
  // degrees (the simulator's clock also runs on in real time, which a
  // loaded machine stretches by a little).
  ASSERT_LE(0, Nerilux_put_Option(cam->handle, NX_OPTION_FAN, 0));
  drive(0);
  vsim_clock_advance(5000);
  t = Temperature(*cam);
  EXPECT_GE(t, -450);
  EXPECT_LT(t, -440);
  if (!row.heater) return;
  // Uncooled, the sensor settles at the surroundings the heater's warmest
  // level keeps 4 degrees above the ambient.
  ASSERT_LE(0, Nerilux_put_Option(cam->handle, NX_OPTION_HEAT, 4));
  for (int second = 0; second < 100 && t < 290; ++second) {
    vsim_clock_advance(1000);
    t = Temperature(*cam);
  }
  EXPECT_EQ(290, t);
}

// Ten seconds towards -5.0 degrees at each fan level: the fastest takes
// the sensor down 10 degrees, each slower level less, the slowest of
// several less than half as far.
TEST_P(CooledRows, PullsFasterWithAFasterFan) {
  const CooledRow& row = GetParam();
  int16_t slower = 250;
  for (int32_t level = 1; level <= row.fanLevels; ++level) {
    const auto cam = Opened(level);
    ASSERT_NE(nullptr, cam->handle);
    Cool(*cam, -50);
    vsim_clock_advance(10000);
    const int16_t t = Temperature(*cam);
    EXPECT_LT(t, slower) << "fan level " << level;
    if (level == 1 && row.fanLevels > 1) {
      EXPECT_GT(t, 200);
    }
    if (level == row.fanLevels) {
      EXPECT_LE(t, 150);
      EXPECT_GT(t, 140);
    }
    slower = t;
  }
}

}  // namespace vantrel::test
