// Transcript rows of the cameras of the square 4496 x 4496 sensor on
// MTR3CMOS12290KMB's design, as their documentation gives them: the fixed
// start-up programs and the line length with its timing value.
#pragma once

#include "support/io_design_rows.h"

namespace vantrel::test::cases::iodesign {

// The line length HMAX, held, then the timing value V in chip 0x08's three
// groups: 0x73, V's low byte, its high part.
inline Rows Line(uint32_t line, uint16_t v) {
  const uint8_t lo = v & 0xFF, hi = v >> 8;
  return {kHold,
          Br(0x02D8, line & 0xFF),
          Br(0x02D9, (line >> 8) & 0xFF),
          kRelease,
          Br(0x084C, 0x73),
          Br(0x084E, lo),
          Br(0x084F, hi),
          Br(0x0874, 0x73),
          Br(0x0876, lo),
          Br(0x0877, hi),
          Br(0x089C, 0x73),
          Br(0x089E, lo),
          Br(0x089F, hi),
          kBulk};
}

// The fixed programs of the start-up: the clocks with 02:18 = 0x17, the
// second as far as it is known (317 records, the first three and the last
// given), the outputs with 08:0D = 0x04 before the last.
// clang-format off
inline const Rows kSquarePrograms = {
    Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x17), Br(0x0219, 0x03), Br(0x021B, 0x2A),
    Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01), Br(0x0420, 0x80), Br(0x0421, 0x05),
    Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80), Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90),
    kBulk,
    Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x023C, 0x01), Br(0x1ABC, 0x85), kBulk,
    Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043C, 0x19), Br(0x043D, 0x00),
    Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10),
    Br(0x07B5, 0x00), Br(0x080D, 0x04), Br(0x0B04, 0x00), kBulk,
};
// clang-format on

}  // namespace vantrel::test::cases::iodesign
