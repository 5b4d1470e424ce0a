// The registers of the cooled boards that switch their TEC through the
// power register 0x4700 (chip 0x485A): the TEC's power and target, the
// sensor's temperature and the TEC's voltage latched while it is unpowered,
// and the fan's and the TEC's drive, limit and off switches. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::cooled4700::reg {
constexpr uint16_t kPower = 0x4700;
constexpr uint16_t kTarget = 0x4800;
constexpr uint16_t kTemperature = 0x6100;
constexpr uint16_t kTecVoltage = 0x7300;
constexpr uint16_t kFan = 0xB000, kTecDrive = 0xD000, kTecLimit = 0xA000, kTecOff = 0xF000;
}  // namespace vantrel::cooled4700::reg
