// The registers of the square colour Sony sensor of 4928 x 4928 pixels of
// 1.12 um (chip 0x511A) that its camera writes by name through the board's
// bridge: its standby. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor511a::sensor {
constexpr uint16_t kStandby = 0x0000;  // 1 stops, 0 runs
}  // namespace vantrel::sensor511a::sensor
