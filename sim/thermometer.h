// The sensors' and boards' thermometers (thermometer.cpp): the raw counts
// that each read form's registers hold, made from the board's simulated
// temperature (BoardTenths, which follows the cooler where the board has
// one) by the inverse of the form's conversion. A form is a rule, not a
// product: a latched form answers once a camera wrote its latch, a
// latchless one on the boards its registers belong to (the chip, or the
// EEPROM record its calibration is read from). A register that the camera
// wrote, a profile preset or a test set keeps that value.
#pragma once

#include <cstdint>
#include <vector>

namespace vsim {

struct Device;

// What the thermometers hold of one camera.
struct ThermometerState {
  uint8_t latched = 0;  // the latches written (bits of the latch forms), the reading they took
  int32_t tenths = 250;
  std::vector<bool> held = std::vector<bool>(0x10000);  // registers set otherwise
};

// A register write the device took (lock held): a latch starts a reading,
// which the sensor keeps in its own registers and the board in its copy.
void ThermometerWritten(Device& d, uint8_t code, uint16_t reg, uint16_t value);
// True (and the count) when board register `reg` is a thermometer's that
// holds nothing else (lock held).
bool ThermometerRead(Device& d, uint16_t reg, uint16_t* value);
// A test set `reg` by hand: it then reads as it was set (lock held).
void ThermometerSetByHand(Device& d, uint16_t reg);

}  // namespace vsim
