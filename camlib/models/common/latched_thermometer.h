// The Sony sensors' thermometer on the boards that keep its reading at
// board registers 0x301E (low byte) and 0x301F (high byte): page-2 register
// 0x1D pulsed (1, then 0) latches it there; ReadSensorTemp's six words
// (the 720 x 540 sensor-timed camera and the 2448 x 2048 one of the same
// board line). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::latchedthermometer {

inline constexpr uint16_t kAt301e[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x301E, 0x301F};

}  // namespace vantrel::latchedthermometer
