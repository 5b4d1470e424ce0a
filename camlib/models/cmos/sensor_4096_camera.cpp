#include "models/cmos/sensor_4096_camera.h"

namespace vantrel::sensor4096 {

uint16_t GainCode(uint32_t percent) { return StepBandGainCode(percent, 4, 0x007F); }

}  // namespace vantrel::sensor4096
