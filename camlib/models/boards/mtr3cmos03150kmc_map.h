// The FPGA version range of MTR3CMOS03150KMC's later board generation
// (version word 0xFEFF, read at open): it switches register 0x2000 with the
// mode, ends each frame in 60 bytes and keeps the sensor's temperature at
// 0x121E. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group06::mtr3cmos03150kmc {
constexpr uint16_t kNewFrom = 0x0500, kNewTo = 0x0FFF;
}  // namespace vantrel::group06::mtr3cmos03150kmc
