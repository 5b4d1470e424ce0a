// The cooling of the cooled boards that switch their TEC and fan block
// through the power register (0x4200, written with the settling pauses of
// CSonyCmos::bWritePowerReg, which remembers the switch): the TEC's drive
// set up before it is powered, the block powered down with the fan's and
// TEC's off registers, and a heater whose off switch always succeeds.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel::poweredcooling {

namespace reg {
constexpr uint16_t kTemperature = 0x4000;
constexpr uint16_t kPower = 0x4200;
constexpr uint16_t kTarget = 0x4300;
constexpr uint16_t kTecDrive = 0x4400;
constexpr uint16_t kTecOff = 0x4500;
constexpr uint16_t kTecVoltage = 0x4600;
constexpr uint16_t kTecLimit = 0x4800;
constexpr uint16_t kFan = 0x4900;
constexpr uint16_t kFanOff = 0x4A00;
constexpr uint16_t kFanSpeed = 0x4C00;
constexpr uint16_t kHeater = 0x4D00;
constexpr uint16_t kHeaterLevel = 0x4E00;
}  // namespace reg

// The block's registers: the power switch, the TEC's off, the fan, the
// TEC's drive, its limit and the limit's value, the fan's off. A board that
// keeps the block elsewhere names its own.
struct Regs {
  uint16_t power = reg::kPower;
  uint16_t tecOff = reg::kTecOff;
  uint16_t fan = reg::kFan;
  uint16_t tecDrive = reg::kTecDrive;
  uint16_t tecLimit = reg::kTecLimit;
  uint16_t limit = 48;
  uint16_t fanOff = reg::kFanOff;
};

// Off: the block unpowered, the TEC off. On: the fan, the TEC drive and its
// limit set up with pauses between (up to the first failing write), then
// the block powered. Always S_OK.
HRESULT SetTec(CSonyCmos& cam, bool on, const Regs& r = Regs());
// The block unpowered, then the fan and the TEC off, with pauses before
// each; the first failure or the last write's result.
HRESULT PowerDown(CSonyCmos& cam, const Regs& r = Regs());
// Level 0 switches the heater off (S_OK whatever the write reports); 1 to
// 4 set its power (4 the least), any other level counts as 1.
HRESULT SetHeat(CUsb& cam, uint16_t level);

}  // namespace vantrel::poweredcooling
