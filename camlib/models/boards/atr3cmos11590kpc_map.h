// The FPGA version word of ATR3CMOS11590KPC's new board generation, and the
// value that board's frame gate (ioboard::kGate) takes to run frames without
// end. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group16::atr3cmos11590kpc {
constexpr uint16_t kNewBoard = 0x0303;
constexpr uint16_t kGateOpen = 0xFFFF;
}  // namespace vantrel::group16::atr3cmos11590kpc
