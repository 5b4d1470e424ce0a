// The registers of the first revision of the cooled Sony-sensor boards: the
// TEC block behind the power switch 0x2700 (fan 0xB000, drive 0xD000, limit
// 0xA000, off 0xF000) with its target (0x2600) and the fan's power-down
// (0xE000), the heater's power (0x4700), switch (0x4500) and the off
// register of the boards that have one (0x2500), the sensor temperature
// (0x6000, whose converter sleeps while the TEC is unpowered) and the frame
// memory's real-time switch (0xB600) and flush strobe (0xB200); the
// block as the I/O-line board's cooler. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_line_cooler.h"

namespace vantrel::firstcooled::reg {

constexpr uint16_t kHeaterOff = 0x2500;
constexpr uint16_t kTarget = 0x2600;
constexpr uint16_t kPower = 0x2700;
constexpr uint16_t kHeaterEnable = 0x4500;
constexpr uint16_t kHeaterLevel = 0x4700;
constexpr uint16_t kTemperature = 0x6000;
constexpr uint16_t kLimit = 0xA000;
constexpr uint16_t kFan = 0xB000;
constexpr uint16_t kFlushStrobe = 0xB200;  // the frame memory flushed while 1
constexpr uint16_t kRealtime = 0xB600;     // 1: frames pass the memory at once
constexpr uint16_t kDrive = 0xD000;
constexpr uint16_t kFanOff = 0xE000;
constexpr uint16_t kTecOff = 0xF000;

}  // namespace vantrel::firstcooled::reg

namespace vantrel::firstcooled {

// The first revision's block as the I/O-line board's cooler: driven to
// 0x30 (its set-up writes reported), its fan switched, the thermometer
// woken while the block is unpowered; no heater or voltage read of its own.
constexpr IoLineCoolerDesc Cooler() {
  IoLineCoolerDesc d = OwnBlockCooler({reg::kPower, reg::kFan, reg::kDrive, reg::kLimit, 0x30, reg::kTecOff,
                                       reg::kFanOff, reg::kTarget, reg::kTemperature},
                                      0, true);
  d.block.fan = IoCoolerFan::kSwitched;
  d.block.thermometer = IoCoolerThermometer::kWoken;
  return d;
}

}  // namespace vantrel::firstcooled
