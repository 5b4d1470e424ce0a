// The FPGA version word of E3CMOS08290KPA's board from which it clocks the
// sensor at 32 MHz (34.783 MHz before). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group14::e3cmos08290kpa {
constexpr uint16_t kNewFpga = 0x103;
}  // namespace vantrel::group14::e3cmos08290kpa
