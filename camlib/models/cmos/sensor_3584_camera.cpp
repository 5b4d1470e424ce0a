#include "models/cmos/sensor_3584_camera.h"

namespace vantrel::sensor3584 {

uint16_t LineFor(const Description& d, uint32_t speed, uint32_t res, uint16_t w, bool binned) {
  uint32_t line = 2u * w + d.lineBase[std::min<uint32_t>(speed, 5)][res];
  if (res == 0) {
    line = std::max({line, 1648u, w / 2u + 1134u});
  } else {
    line = std::max({line, binned ? 1132u : 1134u, w / 2u + (binned ? 1632u : 1648u)});
  }
  return static_cast<uint16_t>(line);
}

}  // namespace vantrel::sensor3584
