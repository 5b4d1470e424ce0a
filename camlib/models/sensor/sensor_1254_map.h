// The registers of the colour sensor of chip 0x1254 and 3.3 um pixels that
// its cameras write by name through the board's bridge: its standby.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor1254::sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 stops, 4 runs
}  // namespace vantrel::sensor1254::sensor
