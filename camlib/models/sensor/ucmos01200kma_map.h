// The registers of UCMOS01200KMA's monochrome 1280 x 960 sensor of 16-bit
// registers that its camera writes by name: the shutter's lines and the
// gain. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos01200kmasensor {
constexpr uint16_t kShutter = 0x3012, kGain = 0x35;
}  // namespace vantrel::ucmos01200kmasensor
