/*
 * Polls the registers a SensorIdWait names until they all hold their identifiers in one round, or
 * gives up and traces the last values.
 */
#include "models/sonycmos/sensor_id_wait.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

HRESULT WaitSensorId(CUsb& cam, const SensorIdWait& wait) {
  const uint32_t start = host::TickCountMs();
  const int count = wait.reg[1] ? 2 : 1;
  uint16_t value[2] = {0, 0};
  for (;;) {
    bool answered = true;
    for (int i = 0; i < count; ++i) {
      uint8_t byte = 0;
      uint16_t read = 0;
      const HRESULT hr = wait.onBoard ? cam.bReadReg(wait.reg[i], &read) : ReadSensorI2c(cam, wait.reg[i], &byte);
      if (!wait.onBoard) read = byte;
      // Over I2C a failed read leaves 0 in the byte, so without keepOnFailure the round before is
      // forgotten.
      if (hr >= 0 || !wait.keepOnFailure) value[i] = read;
      answered = answered && value[i] == wait.id[i];
    }
    if (answered) return S_OK;
    // Tested after a round, so one round runs even with timeoutMs 0.
    if (host::TickCountMs() - start > wait.timeoutMs) break;
    host::SleepMs(wait.retryMs);
  }
  if (count == 2)
    LOG_ERROR("%s: chipid timeout, chipid = [0x%04hx, 0x%04x]", "InitSensor", value[0],
              static_cast<uint32_t>(value[1]));
  else
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", value[0]);
  return kChipTimeout;
}

}  // namespace vantrel
