// Rows of the four short-wave-infrared 2560 x 2048 Sony-sensor cameras'
// transcripts that their tables share: the sensor's two set-up tables, its
// whole window and the exposure list, which only the boards' registers and
// list ends tell apart.
#pragma once

#include <cstdint>

#include "models_group4/swir_sony_rows.h"

namespace vantrel::test::cases::swir2560 {

using sony::Row;
using sony::Rows;
using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;

constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kRecords = {'K', 0, 0};

inline const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

// The sensor (0x0600) and the board's enable (0xEC00) into trigger mode b
// inside a setting sequence: a pair list and 5 ms on the host, or one
// record list with its 5 ms record.
inline Rows Arm(uint16_t b, bool records) {
  const Rows head = {B(0x1002, 0x0C01),         B(0x1002, 0x0001), B(0x1006, b),
                     B(0x1004, 0x3029 + 2 * b), B(0x1002, 0x0000), B(0xEC00, b)};
  Rows rows = head;
  if (records) {
    rows.insert(rows.end(), {P(5), B(0x1002, 0x0C00), kRecords});
  } else {
    rows.insert(rows.end(), {kList, P(5), B(0x1002, 0x0C00)});
  }
  return rows;
}

// clang-format off
// The set-up table's known first eleven and last five of its 87 rows.
inline const Rows kSetUp = {
    B(0x1002, 0xF780), B(0x1004, 0x4426), B(0x1004, 0x4826), B(0x1004, 0x4C26), B(0x1004, 0x62A5),
    B(0x1004, 0x6300), B(0x1004, 0xD0FF), B(0x1004, 0xD10F), B(0x1005, 0x80FF), B(0x1005, 0x810F),
    B(0x1006, 0x8020), {'U', 0, 0},       B(0x101C, 0x8EDE), B(0x101C, 0x8F00), B(0x101C, 0x92DE),
    B(0x101C, 0x9300), B(0x101C, 0xD1CC)};
// The 70-row form: its first four rows, then S 0x0720 = 0x5F and S 0x0740 =
// 0x00 in place of rows 5 to 11, then the same last five.
inline const Rows kSetUpShort = {
    B(0x1002, 0xF780), B(0x1004, 0x4426), B(0x1004, 0x4826), B(0x1004, 0x4C26), B(0x1007, 0x205F),
    B(0x1007, 0x4000), {'U', 0, 0},       B(0x101C, 0x8EDE), B(0x101C, 0x8F00), B(0x101C, 0x92DE),
    B(0x101C, 0x9300), B(0x101C, 0xD1CC)};

// The whole 2560 x 2048 window's sensor rows at resolution 0: region 0 from
// row 0, 2048 + 8 = 2056 (0x0808) rows, held; then the board's crop
// (`crop`: width, height, left and top registers) 2560 / 4 = 640 wide,
// `left` units in, 24 rows down.
inline Rows WholeWindow(const uint16_t (&crop)[4], uint16_t left) {
  return {kHold,             B(0x1003, 0x2000), B(0x1003, 0x2100), B(0x1003, 0x2200), B(0x1003, 0x2300),
          B(0x1003, 0x24A0), B(0x1003, 0x250A), B(0x1003, 0x2608), B(0x1003, 0x2708), kRelease,
          B(crop[0], 640),   B(crop[1], 2048),  B(crop[2], left),  B(crop[3], 24)};
}

// Shutter S and frame length V held (sensor 0x0440 and 0x02D4, low byte
// first), then the exposure o, the fixed 8 us (400 ticks), the readout k
// (its high word in `readoutHigh`) and the frame period r in 50 MHz ticks;
// `end` closes the list.
inline Rows Exposure(uint32_t s, uint32_t v, uint32_t o, uint32_t k, uint32_t r, uint16_t readoutHigh, Row end) {
  return {kHold,
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          kRelease,
          B(0xEC05, o >> 16),
          B(0xEC06, o),
          B(0xEC26, 400),
          B(readoutHigh, k >> 16),
          B(0xEC25, k),
          B(0xEC35, r >> 16),
          B(0xEC36, r),
          end};
}
// The shutter and frame-length rows alone.
inline Rows Lengths(uint32_t s, uint32_t v) {
  return {kHold,
          B(0x1004, 0x4000 | (s & 0xFF)),
          B(0x1004, 0x4100 | ((s >> 8) & 0xFF)),
          B(0x1004, 0x4200 | ((s >> 16) & 0xFF)),
          B(0x1002, 0xD400 | (v & 0xFF)),
          B(0x1002, 0xD500 | ((v >> 8) & 0xFF)),
          B(0x1002, 0xD600 | ((v >> 16) & 0xFF)),
          kRelease};
}
// At full resolution with a line of 560 clocks: the readout of 2048 + 92 =
// 2140 rows, 560 x 50 x 2140 / 74.25 = 807,003 ticks; at 62.0 frames a
// second the period 50 x (10,000,000 / 620 = 16,129) = 806,450 ticks, at
// 60.0 50 x 16,666 = 833,300.
constexpr uint32_t kReadout560 = 807003, kPeriod620 = 806450, kPeriod600 = 833300;

// The line length H held in sensor 0x02D8/0x02D9, `end` closing the list.
inline Rows Line(uint16_t h, Row end) {
  return {kHold, B(0x1002, 0xD800 | (h & 0xFF)), B(0x1002, 0xD900 | (h >> 8)), kRelease, end};
}
// clang-format on

}  // namespace vantrel::test::cases::swir2560
