// The focus drive that a board moves one step a pulse: a rising edge of its
// step register steps it in the direction its direction register holds; a
// rising edge of its pulse register is counted apart. The boards whose
// drive takes a distance a command are another form (their move and start
// registers).
#include "device.h"

namespace vsim {

void FocusStepsWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value) {
  const VsimConfig& c = d.config;
  if (!c.focusStepRegister || old != 0 || value != 1) return;
  if (reg == c.focusStepRegister) d.focusSteps += d.registers[c.focusDirectionRegister] ? -1 : 1;
  if (c.focusPulseRegister && reg == c.focusPulseRegister) ++d.focusPulses;
}

}  // namespace vsim
