// The FPGA version word of MTR3CMOS19850KMA's board from which it counts the
// crop in units of 4 columns, ends each frame in 60 bytes and takes the newer
// readout tables; older boards count 10 (6 binned by 2) and end in 4.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3cmos19850kma {
constexpr uint16_t kNewFrom = 0x0500;
}  // namespace vantrel::group07::mtr3cmos19850kma
