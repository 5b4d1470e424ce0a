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

// The sensor's gain code of a gain in percent: q = percent x 44 / 100 as q
// from 1 to 127, 128 + q / 2 from 128 to 255, 384 + q / 4 from 256 to 511,
// else unity (44).
inline uint16_t Paged1280GainCode(uint16_t percent) {
  const uint32_t q = percent * 44u / 100u;
  if (q >= 1 && q <= 127) return static_cast<uint16_t>(q);
  if (q >= 128 && q <= 255) return static_cast<uint16_t>(128 + q / 2);
  if (q >= 256 && q <= 511) return static_cast<uint16_t>(384 + q / 4);
  return 44;
}

}  // namespace vantrel
