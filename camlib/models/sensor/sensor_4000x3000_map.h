// The registers of the colour 4000 x 3000 sensor of 1.85 um pixels behind
// the board of chip 0x226A, 8-bit writes at 16-bit addresses: its control
// word (0x03 at the stop), the gain and the shutter, low byte then high.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor4000x3000::sensor {
constexpr uint16_t kControl = 0x0000;
constexpr uint16_t kGainLow = 0x0009, kGainHigh = 0x000A;
constexpr uint16_t kShutterLow = 0x000B, kShutterHigh = 0x000C;
}  // namespace vantrel::sensor4000x3000::sensor
