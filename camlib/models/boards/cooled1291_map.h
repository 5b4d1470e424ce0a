// The registers of the cooled I/O-line boards of chip 0x1291: the TEC's
// power and target, the sensor's temperature and the TEC's voltage latched
// while the TEC is unpowered, the cooler's drive, limit and off switches,
// the fan's and the heater's levels, the frame memory's description (from
// FPGA version 0x200 on) and the earlier boards' real-time switch; the
// board's cooler on them. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/cooled4700_map.h"
#include "models/boards/io_line_cooler.h"

namespace vantrel::cooled1291::reg {
// The TEC's power switch and target, where the boards of chip 0x485A have
// them.
constexpr uint16_t kPower = cooled4700::reg::kPower, kTarget = cooled4700::reg::kTarget;
constexpr uint16_t kTemperature = 0x8800, kTecVoltage = 0x8300;
// The cooler's values: the fan's and the TEC's drive and limit before the
// TEC is powered, the fan's and the TEC's off switches.
constexpr uint16_t kFan = 0xB100, kTecDrive = 0xD000, kTecLimit = 0xA000, kFanOff = 0xE000, kTecOff = 0xF000;
constexpr uint16_t kFanLevel = 0x2B00;
constexpr uint16_t kHeater = 0x2500, kHeaterLevel = 0x2A00;
// The frame memory: its depth in frames (0 in real time), a frame's bytes
// (low, high) and all frames' bytes (low, high).
constexpr uint16_t kDepth = 0xE200, kFrameBytesLow = 0xE300, kFrameBytesHigh = 0xE400;
constexpr uint16_t kMemoryBytesLow = 0xE500, kMemoryBytesHigh = 0xE600;
constexpr uint16_t kOlderRealtime = 0xB000;  // the earlier boards' real-time switch
}  // namespace vantrel::cooled1291::reg

namespace vantrel::cooled1291 {

// The cooler of these boards (the 6064 x 4040 and 9568 x 6380 sensors'): the
// first boards' block behind 0x4700 (its set-up writes reported), its fan
// and heater at a level, the thermometer at 0x8800 and the voltage at
// 0x8300, the target in 0x4800; the fan and the TEC's switch as `fan` and
// `tec` say.
constexpr IoLineCoolerDesc Cooler(IoCoolerFan fan = IoCoolerFan::kLevels, IoCoolerTec tec = IoCoolerTec::kSetUp) {
  IoLineCoolerDesc d = OwnBlockCooler({reg::kPower, reg::kFan, reg::kTecDrive, reg::kTecLimit, 0x30, reg::kTecOff,
                                       reg::kFanOff, reg::kTarget, reg::kTemperature},
                                      reg::kTecVoltage, true);
  d.block.fanLevel = reg::kFanLevel;
  d.block.heaterEnable = reg::kHeater;
  d.block.heaterLevel = reg::kHeaterLevel;
  d.block.tec = tec;
  d.block.fan = fan;
  return d;
}

}  // namespace vantrel::cooled1291
