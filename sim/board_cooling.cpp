#include "board_cooling.h"

#include <algorithm>
#include <cstdlib>

#include "device.h"
#include "thermometer.h"

namespace vsim {
namespace {

constexpr int32_t kAmbient = 250;         // 25.0 degC
constexpr uint64_t kUsPerTenth = 100000;  // the sensor moves 1 degC a second
constexpr int32_t kFullDrive = 60;        // the TEC's drive while it pulls the sensor, unless the profile says
constexpr int32_t kFanSpeedUnit = 150;    // a fan level value that doubles the time a degree takes
constexpr uint8_t kTemperatureByHand = 1, kDriveByHand = 2;

bool Cooled(const Device& d) { return d.config.coolingRegisters[0] != 0; }
uint16_t TemperatureRegister(const Device& d) { return d.config.coolingRegisters[0]; }
bool TecPowered(const Device& d) { return d.registers[d.config.coolingRegisters[1]] == 1; }
bool FanRuns(const Device& d) { return !d.config.fanRegisters[0] || !d.cooling.fanStopped; }
int32_t FullDrive(const Device& d) { return d.config.tecVoltageMax ? d.config.tecVoltageMax : kFullDrive; }
bool IsDrive(const Device& d, uint16_t reg) {
  return d.config.tecVoltageRegister && reg == d.config.tecVoltageRegister;
}

// What the sensor drifts to uncooled: the ambient, warmed by the heater.
int32_t Surroundings(const Device& d) {
  const uint16_t* heater = d.config.heaterRegisters;
  if (!heater[0] || !d.registers[heater[0]]) return kAmbient;
  return kAmbient + std::max(0, 400 - int32_t{d.registers[heater[1]]}) / 10;
}

// The temperature the sensor moves towards with the settings in force.
int32_t Goal(const Device& d) {
  if (!TecPowered(d) || !FanRuns(d)) return Surroundings(d);
  return static_cast<int16_t>(d.registers[d.config.coolingRegisters[2]]);
}

// How long a tenth of a degree takes: the TEC's pull slows with the fan's
// speed (the level value, 0 the fastest); drifting uncooled does not.
uint64_t UsPerTenth(const Device& d) {
  const uint16_t level = d.config.fanLevelRegister;
  if (!level || !TecPowered(d) || !FanRuns(d)) return kUsPerTenth;
  return kUsPerTenth * (kFanSpeedUnit + d.registers[level]) / kFanSpeedUnit;
}

void CoolingUpdate(Device& d) {
  CoolingState& c = d.cooling;
  const uint64_t now = NowUs();
  if (!c.lastUs) c.lastUs = now;
  const int32_t goal = Goal(d);
  const uint64_t tenth = UsPerTenth(d);
  const auto steps = static_cast<int32_t>(std::min<uint64_t>((now - c.lastUs) / tenth, 10000));
  c.lastUs += static_cast<uint64_t>(steps) * tenth;
  c.tenths = c.tenths < goal ? std::min(goal, c.tenths + steps) : std::max(goal, c.tenths - steps);
}

// The TEC's drive: full while the sensor is still on its way to the goal,
// then a unit a degree it is held away from its surroundings.
uint16_t TecDrive(const Device& d) {
  if (!TecPowered(d) || !FanRuns(d)) return 0;
  if (d.cooling.tenths != Goal(d)) return static_cast<uint16_t>(FullDrive(d));
  return static_cast<uint16_t>(std::min(FullDrive(d), std::abs(Surroundings(d) - d.cooling.tenths) / 10));
}

}  // namespace

void CoolingBeforeWrite(Device& d, uint16_t reg) {
  if (!Cooled(d)) return;
  const VsimConfig& c = d.config;
  const bool fan = c.fanRegisters[0] && (reg == c.fanRegisters[0] || reg == c.fanRegisters[1]);
  const bool heater = c.heaterRegisters[0] && (reg == c.heaterRegisters[0] || reg == c.heaterRegisters[1]);
  const bool speed = c.fanLevelRegister && reg == c.fanLevelRegister;
  if (reg == c.coolingRegisters[1] || reg == c.coolingRegisters[2] || fan || heater || speed) CoolingUpdate(d);
  if (fan) d.cooling.fanStopped = reg == c.fanRegisters[1];
  if (c.coolingWakes && reg == TemperatureRegister(d)) {
    CoolingUpdate(d);
    d.cooling.woken = d.cooling.tenths;
  }
}

void CoolingSetByHand(Device& d, uint16_t reg) {
  ThermometerSetByHand(d, reg);
  if (!Cooled(d)) return;
  const bool high = d.config.coolingEighthsHigh && reg == d.config.coolingEighthsHigh;
  if (reg == TemperatureRegister(d) || high) d.cooling.byHand |= kTemperatureByHand;
  if (IsDrive(d, reg)) d.cooling.byHand |= kDriveByHand;
}

int32_t BoardTenths(Device& d) {
  if (!Cooled(d)) return kAmbient;
  CoolingUpdate(d);
  const bool asleep = d.config.coolingWakes && !TecPowered(d);
  return asleep ? d.cooling.woken : d.cooling.tenths;
}

bool CoolingRead(Device& d, uint16_t reg, uint16_t* value) {
  if (ThermometerRead(d, reg, value)) return true;
  if (!Cooled(d)) return false;
  const bool voltage = IsDrive(d, reg);
  const uint16_t eighthsHigh = d.config.coolingEighthsHigh;
  const bool high = eighthsHigh && reg == eighthsHigh;
  if (reg != TemperatureRegister(d) && !voltage && !high) return false;
  if (d.cooling.byHand & (voltage ? kDriveByHand : kTemperatureByHand)) return false;
  const int32_t tenths = BoardTenths(d);
  if (voltage) {
    *value = TecDrive(d);
    return true;
  }
  if (eighthsHigh) {
    // Reading the low byte latches the count, so the high bits read after it
    // belong to the same reading even when the sensor moved in between.
    if (!high) d.cooling.latched = tenths;
    const auto count = static_cast<uint32_t>((high ? d.cooling.latched : tenths) * 8 / 10) & 0xFFF;
    *value = static_cast<uint16_t>(high ? count >> 8 : count & 0xFF);
    return true;
  }
  const int32_t count = d.config.coolingHundredths ? tenths * 10 : tenths;
  *value = static_cast<uint16_t>(static_cast<int16_t>(count));
  return true;
}

}  // namespace vsim
