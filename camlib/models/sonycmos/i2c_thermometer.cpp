/*
 * Pulses the start register, reads the count's two bytes low first and converts them together.
 * Each transfer runs only if the one before it succeeded, and the output is written last.
 */
#include "models/sonycmos/i2c_thermometer.h"

#include "base/hresult.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/cusb.h"

namespace vantrel {

HRESULT ReadI2cThermometer(CUsb& cam, const I2cThermometer& t, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  HRESULT hr = cam.bWriteSonyI2C(t.pulse, 1);
  if (hr >= 0) hr = cam.bWriteSonyI2C(t.pulse, 0);
  if (hr < 0) return hr;
  uint8_t low = 0, high = 0;
  hr = ReadSensorI2cAcknowledged(cam, t.low, &low);
  if (hr >= 0) hr = ReadSensorI2cAcknowledged(cam, t.high, &high);
  if (hr < 0) return hr;
  *tenths = SensorCountTenths(uint32_t{high} << 8 | low);
  return S_OK;
}

}  // namespace vantrel
