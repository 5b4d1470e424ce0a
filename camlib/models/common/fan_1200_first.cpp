/*
 * Turns an exposure time into whole lines and passes them with a frame base to WriteShutter.
 */
#include "models/common/fan_1200_first.h"

#include "models/sonycmos/sensor_1200_rules.h"

namespace vantrel::sensor1200 {

HRESULT WriteFanBoardExposure(CSonyCmos& cam, uint32_t micros, int32_t lineLength, uint8_t res, bool highDepth) {
  constexpr double kLineClockMHz = 588.929;
  const bool fullDepth = res == 0 && highDepth;
  const double c = fullDepth ? 12 : 10;
  // 1000 us at c = 10 and lineLength 500 gives 117.79 + 0.5, truncated to 118.
  const auto lines = static_cast<uint64_t>(micros * kLineClockMHz / (c * lineLength) + 0.5);
  const uint32_t base = res == 1 ? 2051 : res == 2 ? 1540 : highDepth ? 3710 : 3809;
  return WriteShutter(cam, lines, base, kFrameLowFirst);
}

}  // namespace vantrel::sensor1200
