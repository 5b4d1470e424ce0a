// The colour 1280 x 1024 CMOS sensor with paged 8-bit registers (0xF0
// selects the page) on the USB 2.0 boards whose firmware takes its
// registers under request numbers of its own (0x12 read, 0x13 write) and
// its speed as a request of its own. Its exposure is counted in fixed lines
// of the speed's clock. A camera is a description: the line of each speed,
// the speed request's index of each and whether a failed window ends the
// start. The sensor that runs it on the CMOS board is
// common/paged_1280_camera.cpp's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/cmos/sensor_start_rules.h"

namespace vantrel {

struct Paged1280 {
  // The line in clocks of 24 a microsecond, by speed; a speed past the
  // table takes the last row's line and request index.
  const uint32_t* lineOf;
  size_t speeds;
  // The speed request's index, by speed.
  const uint16_t* speedIndexOf;
  // A failed write of the window's size, read mode or blanking ends the
  // start with its result; else the start goes on.
  bool windowFailureEnds = false;
};

// The sensor's gain code of a gain in percent: q = percent x 44 / 100 as q,
// 128 + q / 2, 384 + q / 4, else unity (44).
inline constexpr DoublingBands kPaged1280GainBands = {44, {0, 128, 384, 0}, 3, 44};
inline uint16_t Paged1280GainCode(uint16_t percent) { return DoublingBandGainCode(percent, kPaged1280GainBands); }

}  // namespace vantrel
