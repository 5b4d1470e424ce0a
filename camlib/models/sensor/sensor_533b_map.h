// The registers of the colour 3008 x 3000 Sony sensor of 3.76 um pixels
// (chip 0x533B) that its camera writes by name through the board's bridge:
// its standby; and the chip identifier its board answers in 0xFFFF.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor533b {
constexpr uint16_t kChipId = 0x533B;
}  // namespace vantrel::sensor533b

namespace vantrel::sensor533b::sensor {
constexpr uint16_t kStandby = 0x0000;  // 1 stops, 0 runs
}  // namespace vantrel::sensor533b::sensor
