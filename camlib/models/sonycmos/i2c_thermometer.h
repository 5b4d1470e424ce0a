// The thermometer of a Sony sensor on the board's I2C master: a register
// pulsed (1, then 0) starts a reading, whose count the sensor keeps in two
// registers, read back over the master (request 0x27) and reported in
// tenths of a degree as the sensors' own count is (SensorCountTenths).
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;

struct I2cThermometer {
  uint16_t pulse, low, high;  // the pulsed register, the count's low and high byte
};

// A failed write or read is returned, a read the sensor did not acknowledge
// gives E_FAIL; either leaves the output unchanged.
HRESULT ReadI2cThermometer(CUsb& cam, const I2cThermometer& t, int16_t* tenths);

}  // namespace vantrel
