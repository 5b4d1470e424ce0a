// Rows of the transcripts of the short-wave-infrared Sony sensors on the
// cooled board (1280 x 1024 and 640 x 512) that their tables share: the
// board's read, flush, hold and list rows, the exposure's list and the line
// length's; the later board of the 1280 x 1024 sensor sends the same lists
// as records, naming two other board words in the exposure's.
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

// Sensor 0x0200 = 1 is standby, 0 runs.
constexpr Row kStandby = B(0x1002, 0x0001), kRun = B(0x1002, 0x0000);

// The sensor's readout-mode set: A (wide samples or low noise) and B (8 bits).
inline const Rows kSetA = {B(0x1004, 0x0025), B(0x1006, 0x3001), B(0x1012, 0x6A40),
                           B(0x1012, 0x6C82), B(0x1019, 0x7826), B(0x1007, 0xC090)};
inline const Rows kSetB = {B(0x1004, 0x0045), B(0x1006, 0x3002), B(0x1012, 0x6A70),
                           B(0x1012, 0x6CBA), B(0x1019, 0x783E), B(0x1007, 0xC010)};

// The later board's rows: 'K' a record list's end, 'Z' the stream paused
// (1) or let go (0).
constexpr Row kRecords = {'K', 0, 0};
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The rows without their pauses, for the checks of a call's last rows.
inline Rows NoPauses(const Rows& rows) {
  Rows out;
  for (const Row& r : rows) {
    if (r.kind != 'P') out.push_back(r);
  }
  return out;
}

// The later board's sensor (0x0600) and trigger enable (0xEC00) into
// trigger mode b inside a setting sequence (0x020C), standby around it, a
// 5 ms pause record before the sequence ends: one list of eight records.
inline Rows RecordArm(uint16_t b) {
  return {B(0x1002, 0x0C01), kStandby, B(0x1006, b), B(0x1004, 0x3011 + 2 * b), kRun, B(0xEC00, b), P(5),
          B(0x1002, 0x0C00), kRecords};
}

// The board words an exposure's list names: the anti-shutter's fit flag
// and the readout's high word; and the list's end ('L' a pair list, 'K' a
// record list).
struct ExposureWords {
  uint16_t fit, readoutHigh;
  Row end;
};
inline constexpr ExposureWords kCooledWords = {0x7E00, 0xEC24, kList};

// Shutter S and frame length V held (sensor 0x0440 and 0x02D4, low byte
// first), the anti-shutter's fit flag f (board 0x7E00), then the exposure
// o, the fixed 8 us (400 ticks), the readout k and the frame period r in
// ticks of 50 MHz, high word first.
inline Rows Exposure(uint32_t s, uint32_t v, uint16_t f, uint32_t o, uint32_t k, uint32_t r,
                     const ExposureWords& w = kCooledWords) {
  return {kHold,
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          kRelease,
          B(w.fit, f),
          B(0xEC05, o >> 16),
          B(0xEC06, o),
          B(0xEC26, 400),
          B(w.readoutHigh, k >> 16),
          B(0xEC25, k),
          B(0xEC35, r >> 16),
          B(0xEC36, r),
          w.end};
}

// The line length H held in sensor 0x02D8/0x02D9.
inline Rows Line(uint16_t h, Row end = kList) {
  return {kHold, B(0x1002, 0xD800 | (h & 0xFF)), B(0x1002, 0xD900 | (h >> 8)), kRelease, end};
}

}  // namespace vantrel::test::cases::swircooledrows
