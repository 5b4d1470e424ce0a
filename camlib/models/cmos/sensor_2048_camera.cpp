#include "models/cmos/sensor_2048_camera.h"

namespace vantrel::sensor2048cam {

uint16_t GainValue(uint16_t percent) {
  const uint32_t q = percent * 15u / 100u;
  const uint32_t code = q >= 1 && q <= 63 ? q : q >= 64 && q <= 127 ? q / 2 + 64 : 15;
  return static_cast<uint16_t>(0x0100 + code);
}

}  // namespace vantrel::sensor2048cam
