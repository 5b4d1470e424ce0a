// The microscope boards' focus motor and light source: a start pulse moves
// the motor by the distance and direction its move register holds, within
// its travel; the light lights the scene by its level while it is on.
#include "device.h"

namespace vsim {
namespace {

constexpr int32_t kStepShift = 5;
constexpr int32_t kTravel = 0x7FF;  // steps
constexpr uint16_t kUpward = 0x8000;

}  // namespace

void FocusDriveWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value) {
  const VsimConfig& c = d.config;
  if (!c.focusPositionRegister || reg != c.focusStartRegister || old != 0 || value != 1) return;
  const uint16_t move = d.registers[c.focusMoveRegister];
  const int32_t steps = (move & ~kUpward) >> kStepShift;
  int32_t at = d.registers[c.focusPositionRegister] >> kStepShift;
  at += (move & kUpward) ? steps : -steps;
  at = at < 0 ? 0 : at > kTravel ? kTravel : at;
  d.registers[c.focusPositionRegister] = static_cast<uint16_t>(at << kStepShift);
}

double LightFactor(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.lightLevelRegister) return 1.0;
  if (!d.registers[c.lightSwitchRegister]) return 0.0;
  const uint16_t level = d.registers[c.lightLevelRegister];
  return level >= 1000 ? 1.0 : level / 1000.0;
}

}  // namespace vsim
