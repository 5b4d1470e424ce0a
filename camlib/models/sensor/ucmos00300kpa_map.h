// The registers of UCMOS00300KPA's 640 x 480 sensor of 8-bit register
// numbers, which its camera writes by name: the identifier (it answers
// kIdentity), the exposure's lines, the clock's divider, the reset, the read
// mode and the four colours' gains; and the identity it answers.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos00300kpasensor {
constexpr uint16_t kIdentifier = 0x00, kLines = 0x09, kDivider = 0x0A, kReset = 0x0D, kReadMode = 0x20;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kIdentity = 0x8243;
}  // namespace vantrel::ucmos00300kpasensor
