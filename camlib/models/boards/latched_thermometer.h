// The thermometer of the 0x541A sensors on the 74.25 MHz I/O-line boards:
// the sensor's register behind the bridge that latches a reading (1, then 0
// to release it), the board register that keeps the latched count on the
// later boards, and the count's conversion to tenths of a degree. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel {

// A sensor's thermometer latched through the bridge and its count read from
// a board register (count 0: none): (count - offset) x scale tenths of a
// degree, truncated.
struct LatchedThermometer {
  uint16_t latch = 0, count = 0;
  double offset = 0, scale = 0;
};

namespace latchedthermometer {

inline constexpr uint16_t kLatch = 0x0796;
inline constexpr uint16_t kCount = 0x1294;
// (raw - 51.784) x 160 / 21.
inline constexpr LatchedThermometer kThermometer = {kLatch, kCount, 51.784, 160.0 / 21};
static_assert(kThermometer.scale == 7.619047619047619, "the conversion's scale is 160 / 21");

// The same thermometer with its count in the board register `count`.
constexpr LatchedThermometer CountIn(uint16_t count) {
  LatchedThermometer t = kThermometer;
  t.count = count;
  return t;
}

}  // namespace latchedthermometer
}  // namespace vantrel
