// The FPGA version word of SCMOS09050KPA's board from which it has a tail
// light. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group02::scmos09050kpa {
constexpr uint16_t kTailLightVersion = 0x420;
}  // namespace vantrel::group02::scmos09050kpa
