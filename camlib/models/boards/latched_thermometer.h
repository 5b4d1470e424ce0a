// The thermometer of the 0x541A sensors on the 74.25 MHz I/O-line boards
// (board/latched_thermometer_steps.h): the sensor's register behind the
// bridge that latches a reading (1, then 0 to release it) and the board
// register that keeps the latched count on the later boards. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::latchedthermometer {

inline constexpr uint16_t kLatch = 0x0796;
inline constexpr uint16_t kCount = 0x1294;

}  // namespace vantrel::latchedthermometer
