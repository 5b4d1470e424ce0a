#include "board_cooling.h"

#include <algorithm>
#include <cstdlib>

#include "device.h"

namespace vsim {
namespace {

constexpr int32_t kAmbient = 250;         // 25.0 degC
constexpr uint64_t kUsPerTenth = 100000;  // the sensor moves 1 degC a second
constexpr int32_t kFullDrive = 60;        // the TEC's drive while it pulls the sensor

bool Cooled(const Device& d) { return d.config.coolingRegisters[0] != 0; }
uint16_t TemperatureRegister(const Device& d) { return d.config.coolingRegisters[0]; }
bool TecPowered(const Device& d) { return d.registers[d.config.coolingRegisters[1]] == 1; }
bool FanRuns(const Device& d) { return !d.config.fanRegisters[0] || !d.cooling.fanStopped; }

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

void CoolingUpdate(Device& d) {
  CoolingState& c = d.cooling;
  const uint64_t now = NowUs();
  if (!c.lastUs) c.lastUs = now;
  const int32_t goal = Goal(d);
  const auto steps = static_cast<int32_t>(std::min<uint64_t>((now - c.lastUs) / kUsPerTenth, 10000));
  c.lastUs += static_cast<uint64_t>(steps) * kUsPerTenth;
  c.tenths = c.tenths < goal ? std::min(goal, c.tenths + steps) : std::max(goal, c.tenths - steps);
}

// The TEC's drive: full while the sensor is still on its way to the goal,
// then a unit a degree it is held away from its surroundings.
uint16_t TecDrive(const Device& d) {
  if (!TecPowered(d) || !FanRuns(d)) return 0;
  if (d.cooling.tenths != Goal(d)) return kFullDrive;
  return static_cast<uint16_t>(std::min(kFullDrive, std::abs(Surroundings(d) - d.cooling.tenths) / 10));
}

}  // namespace

void CoolingBeforeWrite(Device& d, uint16_t reg) {
  if (!Cooled(d)) return;
  const VsimConfig& c = d.config;
  const bool fan = c.fanRegisters[0] && (reg == c.fanRegisters[0] || reg == c.fanRegisters[1]);
  const bool heater = c.heaterRegisters[0] && (reg == c.heaterRegisters[0] || reg == c.heaterRegisters[1]);
  if (reg == c.coolingRegisters[1] || reg == c.coolingRegisters[2] || fan || heater) CoolingUpdate(d);
  if (fan) d.cooling.fanStopped = reg == c.fanRegisters[1];
  if (c.coolingWakes && reg == TemperatureRegister(d)) {
    CoolingUpdate(d);
    d.cooling.woken = d.cooling.tenths;
  }
}

bool CoolingRead(Device& d, uint16_t reg, uint16_t* value) {
  if (!Cooled(d)) return false;
  const bool voltage = d.config.tecVoltageRegister && reg == d.config.tecVoltageRegister;
  const uint16_t eighthsHigh = d.config.coolingEighthsHigh;
  const bool high = eighthsHigh && reg == eighthsHigh;
  if (reg != TemperatureRegister(d) && !voltage && !high) return false;
  CoolingUpdate(d);
  if (voltage) {
    *value = TecDrive(d);
    return true;
  }
  const bool asleep = d.config.coolingWakes && !TecPowered(d);
  const int32_t tenths = asleep ? d.cooling.woken : d.cooling.tenths;
  if (eighthsHigh) {
    const auto count = static_cast<uint32_t>(tenths * 8 / 10) & 0xFFF;
    *value = static_cast<uint16_t>(high ? count >> 8 : count & 0xFF);
    return true;
  }
  *value = static_cast<uint16_t>(static_cast<int16_t>(tenths));
  return true;
}

}  // namespace vsim
