// The FPGA version range of MTR3CMOS02300KPA's single-write board (version
// word 0xFEFF, read at open) in which it runs the sensor on the fast clock:
// 49.33 ticks a microsecond and twice the line, with its own clock rows in
// the start-up. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group06::mtr3cmos02300kpa {
constexpr uint16_t kFastFrom = 0x0200, kFastTo = 0x03FF;
}  // namespace vantrel::group06::mtr3cmos02300kpa
