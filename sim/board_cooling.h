// The cooled Sony-sensor boards' thermal model (board_cooling.cpp): the
// temperature register follows the TEC towards its target on the
// simulator's clock, and drifts back to the ambient when the TEC is off.
#pragma once

#include <cstdint>

namespace vsim {

struct Device;

// The temperature state of one camera.
struct CoolingState {
  int32_t tenths = 250;  // sensor temperature, 0.1 degC
  uint64_t lastUs = 0;   // when it was last brought up to date
  int32_t woken = 0;     // a sleeping converter's reading: the last wake-up's
};

// True (and the register's value) when the camera's product is a cooled
// board and `reg` its temperature register (lock held).
bool CoolingRead(Device& d, uint16_t reg, uint16_t* value);
// Brings the temperature up to date before a write changes the TEC's power
// or target, so each stretch of time runs with the settings it had.
void CoolingBeforeWrite(Device& d, uint16_t reg);

}  // namespace vsim
