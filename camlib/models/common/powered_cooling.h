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

// The registers of a block: its power switch, the fan and the TEC's drive
// and limit that switching on sets up, the fan's and the TEC's off.
struct Block {
  uint16_t power, fan, drive, limit, fanOff, tecOff;
};
inline constexpr Block kBlock = {reg::kPower, reg::kFan, reg::kTecDrive, reg::kTecLimit, reg::kFanOff, reg::kTecOff};
// The block of the first boards of the 3008 x 3008 and 6224 x 4168 cooled
// sensors.
inline constexpr Block kFirstSensorBlock = {0x4700, 0xB100, 0xD000, 0xA000, 0xE000, 0xF000};

// Off: the block unpowered, the TEC off. On: the fan, the TEC drive and its
// limit set up with pauses between (up to the first failing write), then
// the block powered. Always S_OK.
HRESULT SetTec(CSonyCmos& cam, bool on);
// The same on `block`; with `driveFailureReturned` a failing drive write is
// returned and the block stays unpowered (S_OK otherwise).
HRESULT SetTecOf(CSonyCmos& cam, bool on, const Block& block, bool driveFailureReturned);
// The block unpowered, then the fan and the TEC off, with pauses before
// each; the first failure or the last write's result.
HRESULT PowerDown(CSonyCmos& cam);
HRESULT PowerDownOf(CSonyCmos& cam, const Block& block);
// Level 0 switches the heater off (S_OK whatever the write reports); 1 to
// 4 set its power (4 the least), any other level counts as 1.
HRESULT SetHeat(CUsb& cam, uint16_t level);
// The same with the heater's power in `levelReg` and its switch in
// `enableReg`.
HRESULT SetHeatAt(CUsb& cam, uint16_t level, uint16_t levelReg, uint16_t enableReg);
// The sensor temperature in tenths of a degree from `reg` (signed): while
// the block is unpowered two writes of 0 with 1 ms after each wake the
// converter first (a failing one ends them); E_FAIL for a failed read or a
// value at or below absolute zero, the output left as it was.
HRESULT WokenTemperature(CSonyCmos& cam, uint16_t reg, int16_t* tenths);

}  // namespace vantrel::poweredcooling
