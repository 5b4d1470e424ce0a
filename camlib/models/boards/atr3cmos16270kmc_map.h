// The FPGA version word of ATR3CMOS16270KMC's board from which each frame
// ends in the 68-byte trailer with ticks of 118.8 MHz; below it the frame
// ends in 20 bytes that carry nothing read. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group15::atr3cmos16270kmc {
constexpr uint16_t kTrailerVersion = 0x300;
}  // namespace vantrel::group15::atr3cmos16270kmc
