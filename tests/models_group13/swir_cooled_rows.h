// Rows of the transcripts of the short-wave-infrared Sony sensors on the
// cooled board (1280 x 1024 and 640 x 512) that their tables share: the
// board's read, flush, hold and list rows, the exposure's list and the line
// length's.
#pragma once

#include <cstdint>

#include "models_group4/swir_sony_rows.h"

namespace vantrel::test::cases::swircooledrows {

using sony::Row;
using sony::Rows;
using swirrows::B;

constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0};
// Sensor 0x0234 = 1 holds the sensor's timing, 0 lets it go.
constexpr Row kHold = B(0x1002, 0x3401), kRelease = B(0x1002, 0x3400);

inline const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

// Shutter S and frame length V held (sensor 0x0440 and 0x02D4, low byte
// first), the anti-shutter's fit flag f (board 0x7E00), then the exposure
// o, the fixed 8 us (400 ticks), the readout k and the frame period r in
// ticks of 50 MHz, high word first.
inline Rows Exposure(uint32_t s, uint32_t v, uint16_t f, uint32_t o, uint32_t k, uint32_t r) {
  return {kHold,
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          kRelease,
          B(0x7E00, f),
          B(0xEC05, o >> 16),
          B(0xEC06, o),
          B(0xEC26, 400),
          B(0xEC24, k >> 16),
          B(0xEC25, k),
          B(0xEC35, r >> 16),
          B(0xEC36, r),
          kList};
}

// The line length H held in sensor 0x02D8/0x02D9.
inline Rows Line(uint16_t h) {
  return {kHold, B(0x1002, 0xD800 | (h & 0xFF)), B(0x1002, 0xD900 | (h >> 8)), kRelease, kList};
}

}  // namespace vantrel::test::cases::swircooledrows
