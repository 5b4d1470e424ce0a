// The registers of the monochrome and colour 3072 x 2048 sensor of 2.4 um
// pixels of MTR3CMOS06290KMA, MTR3CMOS06290KPA, MTR3CMOS06290KPB and
// MTR3ISPM06290KPA (16-bit addresses, 8-bit data, through the board's I2C
// master) that their descriptions name: the hold around multi-register
// writes, the standby and the reset. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::mtr3cmos06290sensor {
constexpr uint16_t kHold = 0x3007, kStandby = 0x3009, kReset = 0x3000;
}  // namespace vantrel::mtr3cmos06290sensor
