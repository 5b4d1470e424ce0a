// The sensor-board temperature of the later Sony-sensor boards, read from a
// board register: an 11-bit two's-complement count of 1/8 degC in the top
// bits of the 16-bit value, reported in tenths of a degree.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {
class CSonyCmos;
}

namespace vantrel {

// The register read as CUsb::bReadReg does; a failed read is returned and
// leaves the output unchanged.
HRESULT ReadBoardRegisterTemperature(CUsb& usb, uint16_t reg, int16_t* tenths);

// The boards' thermometer in a board register (read as CUsb::bReadReg
// does): raw x 175 / 65535 - 45 degrees in single precision, reported in
// tenths; a failed read is returned and leaves the output unchanged.
HRESULT ReadBoardThermometer(CUsb& usb, uint16_t reg, int16_t* tenths);

// The family's board thermometer (CSonyCmos::GetBoardTemp) in tenths of a
// degree; E_FAIL when the board did not answer (-273.0 degrees or below).
HRESULT ReadFamilyBoardTemperature(CSonyCmos& cam, int16_t* tenths);

// The count of the sensors' own thermometer in tenths of a degree:
// trunc((246.312 - raw x 0.304) x 10).
int16_t SensorCountTenths(uint32_t raw);

// The sensor temperature of the 2048 x 2048 boards calibrated from their
// EEPROM: a slope and an offset in tenths of a degree, the defaults until a
// record replaces them.
struct TemperatureCalibration {
  uint16_t slope = 3704, offset = 3392;
};
// Tenths of a degree from the raw reading: slope x raw / 1000 - offset (the
// product taken in 32 bits), truncated to a signed 16-bit value.
constexpr int16_t CalibratedTemperatureOf(uint16_t raw, const TemperatureCalibration& c) {
  const uint32_t product = static_cast<uint32_t>(c.slope) * raw;
  return static_cast<int16_t>(static_cast<int32_t>(product / 1000.0 - c.offset));
}
// The record behind the marker 0x4B, 0x4B, 0x4A at `markerAt`: the slope and
// the offset little-endian at `valuesAt`. Without it (or unread) `c` stays.
void ReadTemperatureCalibration(CUsb& usb, uint32_t markerAt, uint32_t valuesAt, TemperatureCalibration* c);
// Board register `reg` (read as CUsb::bReadReg does) through the
// calibration; a failed read is returned and leaves the output unchanged.
HRESULT ReadCalibratedTemperature(CUsb& usb, uint16_t reg, const TemperatureCalibration& c, int16_t* tenths);

}  // namespace vantrel
