// The registers of the cooled boards that switch their TEC through the
// power register 0x4700 (chip 0x485A): the TEC's power and target, the
// sensor's temperature and the TEC's voltage latched while it is unpowered,
// and the fan's and the TEC's drive, limit and off switches; the board's
// cooler on them. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_line_cooler.h"

namespace vantrel::cooled4700::reg {
constexpr uint16_t kPower = 0x4700;
constexpr uint16_t kTarget = 0x4800;
constexpr uint16_t kTemperature = 0x6100;
constexpr uint16_t kTecVoltage = 0x7300;
constexpr uint16_t kFan = 0xB000, kTecDrive = 0xD000, kTecLimit = 0xA000, kTecOff = 0xF000;
}  // namespace vantrel::cooled4700::reg

namespace vantrel::cooled4700 {

// The cooler of these boards on the I/O-line board: the block behind 0x4700
// driven to 48 (its set-up writes reported), the target in 0x4800, the
// thermometer at 0x6100 woken while the block is unpowered, the voltage at
// 0x7300; no fan or heater of its own: the family's fan switch.
constexpr IoLineCoolerDesc Cooler() {
  IoLineCoolerDesc d = OwnBlockCooler(
      {reg::kPower, reg::kFan, reg::kTecDrive, reg::kTecLimit, 48, reg::kTecOff, 0, reg::kTarget, reg::kTemperature},
      reg::kTecVoltage, true);
  d.block.fan = IoCoolerFan::kFamily;
  d.block.thermometer = IoCoolerThermometer::kWoken;
  return d;
}

}  // namespace vantrel::cooled4700
