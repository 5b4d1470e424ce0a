/*
 * Turns temperature readings into signed tenths of a degree. The reading functions reject a null
 * output pointer, fetch the raw value, and write the output only after a successful read.
 * Calibration is separate: the EEPROM record is loaded into a TemperatureCalibration first, then
 * passed with each later reading.
 */
#include "models/sonycmos/board_temperature.h"

#include <cmath>

#include "base/hresult.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/venreq.h"

namespace vantrel {

HRESULT ReadBoardRegisterTemperature(CUsb& usb, uint16_t reg, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  uint16_t value = 0;
  const HRESULT hr = usb.bReadReg(reg, &value);
  if (hr < 0) return hr;
  // BoardTempFromReply takes the register high byte first, so the value is split in that order.
  const uint8_t reply[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  *tenths = static_cast<int16_t>(BoardTempFromReply(reply) * 10.0f);
  return S_OK;
}

HRESULT ReadBoardThermometer(CUsb& usb, uint16_t reg, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  uint16_t raw = 0;
  const HRESULT hr = usb.bReadReg(reg, &raw);
  if (hr < 0) return hr;
  // Raw 26214 gives 70 - 45 = 25 degrees, stored as 250.
  const float celsius = raw * 175.0f / 65535.0f - 45.0f;
  *tenths = static_cast<int16_t>(celsius * 10.0f);
  return S_OK;
}

HRESULT ReadFamilyBoardTemperature(CSonyCmos& cam, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  const float t = cam.GetBoardTemp();
  if (t <= -2730.0f) return E_FAIL;  // the board did not answer
  *tenths = static_cast<int16_t>(static_cast<int32_t>(t * 10.0f));
  return S_OK;
}

// Truncation is toward zero: raw 700 gives 335, raw 1000 gives -576.
int16_t SensorCountTenths(uint32_t raw) { return static_cast<int16_t>(std::trunc((246.312 - raw * 0.304) * 10.0)); }

void ReadTemperatureCalibration(CUsb& usb, uint32_t markerAt, uint32_t valuesAt, TemperatureCalibration* c) {
  constexpr uint8_t kMarker[3] = {0x4B, 0x4B, 0x4A};
  uint8_t marker[3] = {};
  if (!c || usb.ReadEEPROM(markerAt, marker, sizeof(marker)) < 0) return;
  for (size_t i = 0; i < sizeof(marker); ++i)
    if (marker[i] != kMarker[i]) return;
  // Both values arrive in one read, so a failure never leaves a new slope beside an old offset.
  // Bytes 0x78, 0x0E make 0x0E78 = 3704.
  uint8_t v[4] = {};
  if (usb.ReadEEPROM(valuesAt, v, sizeof(v)) < 0) return;
  c->slope = static_cast<uint16_t>(v[0] | v[1] << 8);
  c->offset = static_cast<uint16_t>(v[2] | v[3] << 8);
}

HRESULT ReadCalibratedTemperature(CUsb& usb, uint16_t reg, const TemperatureCalibration& c, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  uint16_t raw = 0;
  const HRESULT hr = usb.bReadReg(reg, &raw);
  if (hr < 0) return hr;
  *tenths = CalibratedTemperatureOf(raw, c);
  return S_OK;
}

}  // namespace vantrel
