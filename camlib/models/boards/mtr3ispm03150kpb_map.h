// The FPGA version range of MTR3ISPM03150KPB's board from which it ends each
// frame in the 60-byte trailer of a 96.002 MHz clock, takes Bayer phase 4 and
// demosaic method 4 and board register 0xEE00 at the end of the start.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm03150kpb {
constexpr uint16_t kLateFrom = 0x0200, kLateTo = 0x0FFF;
}  // namespace vantrel::group07::mtr3ispm03150kpb
