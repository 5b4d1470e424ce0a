/*
 * Reads a sensor's temperature as its descriptor lays down: latch writes, two count reads,
 * conversion to tenths, then echo writes.
 */
#include "models/board/sensor_thermometer.h"

#include "usb/cusb.h"

namespace vantrel {

HRESULT ReadSensorThermometer(CUsb& usb, const SensorThermometer& t, int16_t* tenths) {
  const bool eighths = t.count == SensorThermometerCount::kEighths;
  // Null is accepted for eighths, whose value may then go only to the echo register.
  if (!eighths && !tenths) return E_POINTER;
  HRESULT hr;
  // At most two latch rows are written, even if `latchRows` is larger.
  for (uint8_t i = 0; i < t.latchRows && i < 2; ++i)
    if ((hr = usb.bWriteReg(t.latch[i].reg, t.latch[i].value)) < 0) return hr;
  uint16_t low = 0, high = 0;
  if ((hr = usb.bReadReg(t.low, &low)) < 0 || (hr = usb.bReadReg(t.high, &high)) < 0) return hr;
  int16_t value;
  if (eighths) {
    value = sensorthermometer::EighthsAsTenths(low, high);
  } else {
    // Only the low byte of each register counts: 0x0123 and 0x0045 give 0x2345.
    const uint32_t raw = uint32_t{static_cast<uint8_t>(high)} << 8 | static_cast<uint8_t>(low);
    value = static_cast<int16_t>((raw * t.scale - t.offset) * 10.0);
  }
  for (uint8_t i = 0; i < t.echoes; ++i)
    if ((hr = usb.bWriteReg(t.echo, static_cast<uint16_t>(value))) < 0) return hr;
  if (tenths) *tenths = value;
  return S_OK;
}

}  // namespace vantrel
