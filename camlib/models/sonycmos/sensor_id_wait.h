// The start-up's wait for a sensor on the board's I2C master to answer its
// identifier: one or two sensor registers read in turn (request 0x27, the
// value and a status byte that is 8 when the sensor acknowledged) until
// each reads its identifier, a pause between rounds, the start failed with
// 0x8007001F once more than the time allowed has passed. Models name their
// wait as data; the body is written once here.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;

struct SensorIdWait {
  uint16_t reg[2] = {0, 0};  // the second 0: one register
  uint16_t id[2] = {0, 0};
  // The identifier is a board register's word (request 0x0A), not a sensor
  // register's byte over the I2C master.
  bool onBoard = false;
  // A failed read keeps the register's value of the round before (else it
  // counts as 0).
  bool keepOnFailure = false;
  uint32_t retryMs = 30;
  uint32_t timeoutMs = 2000;
};

// One register's identifier `id` in `reg`.
constexpr SensorIdWait OneSensorId(uint16_t reg, uint8_t id) {
  SensorIdWait w;
  w.reg[0] = reg;
  w.id[0] = id;
  return w;
}
// The board's identifier `id` in its register `reg`, read within the
// start-up.
constexpr SensorIdWait OneBoardId(uint16_t reg, uint16_t id) {
  SensorIdWait w;
  w.reg[0] = reg;
  w.id[0] = id;
  w.onBoard = true;
  return w;
}
// Two registers' identifiers, read in that order each round; a failed read
// keeps the value before it.
constexpr SensorIdWait TwoSensorIds(uint16_t first, uint8_t firstId, uint16_t second, uint8_t secondId) {
  SensorIdWait w;
  w.reg[0] = first;
  w.reg[1] = second;
  w.id[0] = firstId;
  w.id[1] = secondId;
  w.keepOnFailure = true;
  return w;
}

// S_OK once the sensor answered; 0x8007001F (traced "chipid timeout" under
// "InitSensor" with the last values) when it did not in time.
HRESULT WaitSensorId(CUsb& cam, const SensorIdWait& wait);

}  // namespace vantrel
