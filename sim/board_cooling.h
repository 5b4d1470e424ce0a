// The cooled Sony-sensor boards' thermal model (board_cooling.cpp): the
// temperature register follows the TEC towards its target on the
// simulator's clock, and drifts back to its surroundings when the TEC is
// off. Which boards are cooled, and where their registers lie, is each
// product's profile (VsimConfig's cooling fields).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "vantrel_sim.h"

namespace vsim {

struct Device;

// The cooled boards' register sets, as the profiles name them
// (device/sim_profile.h).
using vantrel::ApplyCooling;
using vantrel::Cooling;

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

// True (and the register's value) when `reg` is a register of the board's
// temperature: a thermometer's count (thermometer.h), or, on a cooled
// board, its temperature register or its TEC's drive (lock held).
bool CoolingRead(Device& d, uint16_t reg, uint16_t* value);
// The board's simulated temperature in tenths of a degree: the cooled
// sensor's, brought up to date, else its surroundings' (lock held).
int32_t BoardTenths(Device& d);
// Brings the temperature up to date before a write changes the TEC's power
// or target, the fan or the heater, so each stretch of time runs with the
// settings it had.
void CoolingBeforeWrite(Device& d, uint16_t reg);
// A test sets `reg` by hand: a temperature, thermometer or drive register
// then reads as it was set (lock held).
void CoolingSetByHand(Device& d, uint16_t reg);

}  // namespace vsim
