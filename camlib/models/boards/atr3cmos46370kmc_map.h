// The register of ATR3CMOS46370KMC's board beyond the first cooled
// revision's (first_cooled_map.h) and the I/O-line board's (io_board.h):
// the trigger unit's reset. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group18::atr3cmos46370kmc::reg {
constexpr uint16_t kTriggerReset = 0xB400;  // 0 clears the trigger state, 1 arms it (in a trigger mode)
}  // namespace vantrel::group18::atr3cmos46370kmc::reg
