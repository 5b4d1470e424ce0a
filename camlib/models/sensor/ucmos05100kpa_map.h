// The register of UCMOS05100KPA's 2592 x 1944 sensor (16-bit addresses,
// 8-bit data) that its description names: the hold around multi-register
// writes. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos05100kpasensor {
constexpr uint16_t kHold = 0x3001;
}  // namespace vantrel::ucmos05100kpasensor
