// The FPGA version range of MTR3CMOS05000KMA's later board in which it
// switches the readout on board register 0x2000, keeps the sensor's
// thermometer in 0x121E/0x121F and ends each frame in 60 bytes. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::group06::mtr3cmos05000kmar2 {
constexpr uint16_t kNewFrom = 0x0500, kNewTo = 0x0FFF;
}  // namespace vantrel::group06::mtr3cmos05000kmar2
