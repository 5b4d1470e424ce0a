// The registers of the sensor of UCMOS05100KPB and UCMOS05300KPA (16-bit
// addresses, 8-bit data) that their descriptions name: the hold around
// multi-register writes, the reset and the identifier (it answers 0x10,
// 0x00). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos05100kpbsensor {
constexpr uint16_t kHold = 0x3007, kReset = 0x3009;
constexpr uint16_t kSensorId = 0x3011;
}  // namespace vantrel::ucmos05100kpbsensor
