// The FPGA version range of MTR3ISPM01560KPA's board from which it ends each
// frame in the 60-byte trailer and takes board register 0xEE00 at the end of
// the start; the others end it in 52 bytes. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm01560kpa {
constexpr uint16_t kLateFrom = 0x0202, kLateTo = 0x0FFF;
}  // namespace vantrel::group07::mtr3ispm01560kpa
