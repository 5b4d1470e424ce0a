// The cooling of the cooled boards that switch their TEC and fan block
// through the power register (0x4200, written with the settling pauses of
// CSony::bWritePowerReg, which remembers the switch): the TEC's drive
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

// The registers of one TEC block switched through the power register: the
// fan, drive and limit written (with the limit's value) before the block is
// powered, the off register written when it is switched off. The first
// boards keep the block elsewhere and report a failing write: the block
// then stays unpowered.
struct TecBlock {
  uint16_t power;
  uint16_t fan, drive, limit;
  uint16_t limitValue;
  uint16_t off;
  bool reportsFailures;
  uint16_t fanOff = reg::kFanOff;  // written, after the block is unpowered, to stop the fan
  // The power register written with CSony::bWritePowerReg's settling
  // pauses; the boards without them write it alone.
  bool settles = true;
  // The power-down goes on past a failing write and gives the last one's
  // result; else it ends at the first failure.
  bool powerDownGoesOn = false;
  // The fan's switch-off leaves its power write unchecked and goes on to
  // the fan and the TEC; else a refused power write is returned at once,
  // the fan left running while the block may still be powered.
  bool fanPowerUnchecked = false;
};
inline constexpr TecBlock kTecBlock = {reg::kPower, reg::kFan, reg::kTecDrive, reg::kTecLimit, 48, reg::kTecOff, false};

// Off: the block unpowered, the TEC off. On: the fan, the TEC drive and its
// limit set up with pauses between (up to the first failing write), then
// the block powered. S_OK, unless the block reports failures: then the
// first failing write's result, and a block whose set-up failed is not
// powered.
HRESULT SetTec(CSony& cam, bool on, const TecBlock& block = kTecBlock);
// The block unpowered, then the fan and the TEC off, with pauses before
// each; the first failure or the last write's result.
HRESULT PowerDown(CSony& cam, const TecBlock& block = kTecBlock);
// The TEC's voltage in `reg`, read latched: all ones when a latch write or
// the read fails.
HRESULT ReadTecVoltage(CSony& cam, uint32_t* voltage, uint16_t reg = reg::kTecVoltage);
// The fan of the boards that switch it by its registers: any level but 0
// writes the fan register 0; 0 forgets the remembered power switch and
// writes the power and the fan's off register 0. The last write's result.
HRESULT SwitchFan(CSony& cam, int32_t level);
// The fan of the blocks that run it at a level in `levelReg`: 0 powers the
// block down (S_OK whatever that reports); any other level, 20 ms on,
// writes the block's fan register 0 (its result not looked at), then the
// level's value: 450, 300, 150, 0 for levels 1 to 4, 150 for any other;
// that write's result.
HRESULT RunFanAt(CSony& cam, int32_t level, const TecBlock& block, uint16_t levelReg);
inline constexpr uint16_t kFanLevels[] = {450, 300, 150, 0};
// Level 0 switches the heater off (S_OK whatever the write reports); 1 to
// 4 set its power (4 the least), any other level counts as 1.
HRESULT SetHeat(CUsb& cam, uint16_t level);
// Heater register value by level 1 to 4 (lower is warmer).
inline constexpr uint16_t kHeaterLevels[] = {350, 250, 150, 0};
// The same with the heater's power in `levelReg` (from `levels`) and its
// switch in `enableReg`.
HRESULT SetHeatAt(CUsb& cam, uint16_t level, uint16_t levelReg, uint16_t enableReg,
                  const uint16_t (&levels)[4] = kHeaterLevels);
// A cooler target in tenths of a degree as the boards that take it through
// a single-precision degree write it: tenths x 0.1 x 10 in single
// precision, 65536 added when negative, truncated to 16 bits (0 beyond).
uint16_t TargetWord(int32_t tenths);

}  // namespace vantrel::poweredcooling
