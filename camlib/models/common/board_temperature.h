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

}  // namespace vantrel
