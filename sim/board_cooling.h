// The cooled Sony-sensor boards' thermal model (board_cooling.cpp): the
// temperature register follows the TEC towards its target on the
// simulator's clock, and drifts back to its surroundings when the TEC is
// off. Which boards are cooled, and where their registers lie, is each
// product's profile (VsimConfig's cooling fields).
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// The cooled boards' register sets, as the profiles name them: the later
// boards' temperature 0x4000, TEC switch 0x4200 and target 0x4300; the
// first board revision's 0x6000, 0x2700 and 0x2600 with a converter that
// sleeps while the TEC is unpowered; the I/O-line boards of the later
// cameras, the later boards' registers with the fan (0x4900 on, 0x4A00
// off), the heater (0x4D00 switch, 0x4E00 level) and the TEC's drive
// (0x4600); the earlier I/O-line board of the trained 2048 x 2048 sensor:
// temperature 0x9800, TEC switch 0x4600, target 0x9200, the fan 0xB100 on,
// 0xE000 off at the speed of 0x2B00, the heater 0x2400 and 0x9A00, the
// drive 0x8300.
enum class Cooling : uint8_t { kNone, kBoard, kFirstBoard, kIoBoard, kEarlierIoBoard };

constexpr void ApplyCooling(Cooling kind, VsimConfig& c) {
  if (kind == Cooling::kNone) return;
  if (kind == Cooling::kEarlierIoBoard) {
    c.coolingRegisters[0] = 0x9800;
    c.coolingRegisters[1] = 0x4600;
    c.coolingRegisters[2] = 0x9200;
    c.coolingWakes = 0;
    c.fanRegisters[0] = 0xB100;
    c.fanRegisters[1] = 0xE000;
    c.fanLevelRegister = 0x2B00;
    c.heaterRegisters[0] = 0x2400;
    c.heaterRegisters[1] = 0x9A00;
    c.tecVoltageRegister = 0x8300;
    return;
  }
  const bool first = kind == Cooling::kFirstBoard;
  c.coolingRegisters[0] = first ? 0x6000 : 0x4000;
  c.coolingRegisters[1] = first ? 0x2700 : 0x4200;
  c.coolingRegisters[2] = first ? 0x2600 : 0x4300;
  c.coolingWakes = first ? 1 : 0;
  if (kind != Cooling::kIoBoard) return;
  c.fanRegisters[0] = 0x4900;
  c.fanRegisters[1] = 0x4A00;
  c.heaterRegisters[0] = 0x4D00;
  c.heaterRegisters[1] = 0x4E00;
  c.tecVoltageRegister = 0x4600;
}

// The temperature state of one camera.
struct CoolingState {
  int32_t tenths = 250;  // sensor temperature, 0.1 degC
  uint64_t lastUs = 0;   // when it was last brought up to date
  int32_t woken = 0;     // a sleeping converter's reading: the last wake-up's
  bool fanStopped = false;
  // The temperature (bit 0) and drive (bit 1) registers a test has set by
  // hand: the model no longer answers them.
  uint8_t byHand = 0;
  int32_t latched = 250;  // the count latched by the last low-byte read
};

// True (and the register's value) when the camera's board is cooled and
// `reg` its temperature register or its TEC's drive (lock held).
bool CoolingRead(Device& d, uint16_t reg, uint16_t* value);
// Brings the temperature up to date before a write changes the TEC's power
// or target, the fan or the heater, so each stretch of time runs with the
// settings it had.
void CoolingBeforeWrite(Device& d, uint16_t reg);
// A test sets `reg` by hand: a temperature or drive register then reads as
// it was set (lock held).
void CoolingSetByHand(Device& d, uint16_t reg);

}  // namespace vsim
