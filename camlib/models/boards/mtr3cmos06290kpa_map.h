// The FPGA version word of MTR3CMOS06290KPA's board from which it lays out a
// frame in packets of 1024 bytes; the boards before it take packets of 512.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3cmos06290kpa {
constexpr uint16_t kKiloPacketsFrom = 0x0500;
}  // namespace vantrel::group07::mtr3cmos06290kpa
