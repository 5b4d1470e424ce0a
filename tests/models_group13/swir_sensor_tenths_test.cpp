// The short-wave-infrared Sony sensors' temperature: a 12-bit two's-
// complement count of eighths of a degree in two registers (the low byte,
// then the high four bits), in tenths truncated towards zero.
#include <gtest/gtest.h>

#include "models/common/swir_sony_sensor.h"

namespace vantrel::test {
namespace swir_sensor_tenths_test {

struct Reading {
  uint16_t low, high;
  int16_t tenths;
};

TEST(SwirSensorTenths, CountsEighthsOfADegree) {
  const Reading cases[] = {
      {0xC8, 0x00, 250},    // 200 eighths: 25.0 degrees
      {0x57, 0x01, 428},    // 32 + 10 + 0.875 = 42.875: 428
      {0xC8, 0x0F, -70},    // 0xFC8 = -56 eighths: -7.0
      {0xFF, 0x0F, -1},     // -1 eighth: -1.25 tenths, truncated to -1
      {0xB0, 0x0F, -100},   // -80 eighths
      {0x00, 0x08, -2560},  // the coldest count, -2048
      {0xFF, 0x07, 2558},   // the warmest, 2047 eighths
      {0xC8, 0xF0, 250},    // bits above the four of the high register are not the count's
  };
  for (const Reading& r : cases)
    EXPECT_EQ(r.tenths, swirsony::SensorTenths(r.low, r.high)) << std::hex << r.low << ", " << r.high;
}

}  // namespace swir_sensor_tenths_test
}  // namespace vantrel::test
