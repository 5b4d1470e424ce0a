// The board registers the Sony CMOS family's own cooler-voltage read and
// fan switch reach, for the models that keep the family's bodies: the
// cooler's voltage (at a register of the exposure statistics on the boards
// before revision 256), the power switch, the fan's run switch and the two
// power-down steps. Only the family's base includes it, so that the boards
// that name these values for registers of their own are not read as naming
// them again. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sonyfamilycooling {

constexpr uint16_t kTecVoltageBefore256 = 0x7200;  // the cooler voltage below revision 256
constexpr uint16_t kTecVoltage = 0x4600;           // the cooler voltage from revision 256 on
constexpr uint16_t kPower = 0x2700;                // power switch, 0 powers the cooling down
constexpr uint16_t kFanRun = 0xB000;               // written 0 to run the fan
constexpr uint16_t kPowerDownFirst = 0xE000;       // the power-down's first step
constexpr uint16_t kPowerDownLast = 0xF000;        // and its last

}  // namespace vantrel::sonyfamilycooling
