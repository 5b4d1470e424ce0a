// The Sony sensors' own thermometers, read through the board: a latch of
// the sensor's register 0x0788 (0x31, then 0x30) by bridge writes, then the
// count in two board registers (low byte, high byte), turned into tenths of
// a degree by CSonyCmos::ReadSensorTemp (the board's 0x128A/0x128B form is
// board74::kTemperatureRegisters). The table is description data a model
// names; GetSensorTemp3E8A is the one body of the sensors whose count the
// board keeps in 0x3E8A and 0x3E8B.
#pragma once

#include <cstdint>

#include "base/hresult.h"

namespace vantrel {

class CSonyCmos;

namespace sensortemp {
// {register, value, register, value, low byte, high byte}
inline constexpr uint16_t k3E8A[6] = {0x1007, 0x8831, 0x1007, 0x8830, 0x3E8A, 0x3E8B};
// The sensors whose latch is register 0x021D (1, then 0) and whose count
// the board keeps in 0x301E and 0x301F.
inline constexpr uint16_t k301E[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x301E, 0x301F};
// The 2832 and 2848 sensors' latch (sensor register) and count (board register).
inline constexpr uint16_t k1294Latch = 0x0796, k1294Count = 0x1294;
}  // namespace sensortemp

// The temperature in tenths of a degree from 0x3E8A/0x3E8B; the first
// failing write or read is returned and leaves `tenths` unchanged.
HRESULT GetSensorTemp3E8A(CSonyCmos& cam, int16_t* tenths);

// The 2832 and 2848 sensors' thermometer: a latch of the sensor's register
// 0x0796 (1, then 0), then its count in board register 0x1294, in tenths of
// a degree as trunc((count - 51.784) x 7.619...). The first failing write or
// read is returned and leaves `tenths` unchanged.
HRESULT GetSensorTemp1294(CSonyCmos& cam, int16_t* tenths);

}  // namespace vantrel
