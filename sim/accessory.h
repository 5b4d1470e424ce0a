// The boards of the simulated accessory devices: the auto-focus adapter's
// focus motor and temperature sensor, and the filter wheel's slots.
#pragma once

#include <cstdint>

namespace vsim {

struct Device;

// After an FPGA register write of an accessory: moves its motor or wheel.
void AccessoryFpgaWrite(Device& d, uint16_t reg, uint16_t value);

}  // namespace vsim
