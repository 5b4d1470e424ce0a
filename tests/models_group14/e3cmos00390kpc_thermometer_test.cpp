// E3CMOS00390KPC reads its sensor's own thermometer over the board's I2C
// master: a reading the sensor did not acknowledge (its status byte not 8)
// is no temperature, whatever its data byte says, and the last one stays.
#include <gtest/gtest.h>

#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace e3cmos00390kpc_thermometer_test {

constexpr uint16_t kUsb3 = 0x1176;

TEST(E3cmos00390kpcThermometer, ReadingWithoutTheSensorsAcknowledgementFails) {
  const struct {
    const char* name;
    uint8_t status;
    HRESULT result;
    int16_t tenths;
  } cases[] = {
      // raw 0x0300: (246.312 - 768 x 0.304) x 10 = 128.4.
      {"acknowledged", 0, S_OK, 128},
      {"status 0x0C", 0x0C, E_FAIL, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t status;
    status = c.status;
    CmosCamera cam(kUsb3, [](VsimConfig& v) { v.i2cStatus = status; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x301E, 0x00));
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x301F, 0x03));
    int16_t tenths = -1;
    EXPECT_EQ(c.result, cam.Dev().GetTemperature(&tenths));
    EXPECT_EQ(c.tenths, tenths);
  }
}

}  // namespace e3cmos00390kpc_thermometer_test
}  // namespace vantrel::test
