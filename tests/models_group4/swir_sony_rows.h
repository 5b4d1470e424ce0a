// Rows of the two short-wave-infrared 2048 x 1536 Sony-sensor cameras'
// transcripts that both tables share: the sensor's tables and its region
// list, which only the board's window registers tell apart.
#pragma once

#include <cstdint>

#include "support/sony_transcripts.h"

namespace vantrel::test::cases::swirrows {

using sony::Row;
using sony::Rows;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kHold = B(0x1002, 0x3409), kRelease = B(0x1002, 0x3408);

// clang-format off
// The four rows before the set-up.
inline const Rows kPrelude = {B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2456), B(0x1004, 0x2558)};
// The set-up table's known first five and last three of its 89 rows.
inline const Rows kSetUp = {B(0x1002, 0xF780), B(0x1004, 0x4426), B(0x1004, 0x4826), B(0x1004, 0x4C26),
                            B(0x1004, 0x62A5), {'U', 0, 0},       B(0x101C, 0x92DE), B(0x101C, 0x9300),
                            B(0x101C, 0xD1CC)};
// The start table: its 80 ms, then the stream.
inline const Rows kStart = {
    B(0x1004, 0x0024), B(0x1006, 0x3001), B(0x1007, 0xC86F), B(0x1002, 0xDC01), B(0x1002, 0xE308),
    B(0x1002, 0xE626), B(0x1004, 0x0402), B(0x1004, 0x2692), B(0x1004, 0x3029), B(0x1004, 0x3100),
    B(0x1006, 0x0000), B(0x1006, 0x3CC0), B(0x1006, 0x4401), B(0x1006, 0x4502), B(0x1007, 0xC010),
    B(0x1007, 0xC100), B(0x1002, 0x0000), B(0x1002, 0x0C00), {'P', 0, 80},      B(0xEE00, 1)};

// Two regions of 128 x 16 from the left edge, 32 rows apart, in one pair
// list: mask 0xF; each region's left + 96 (0x60), its bottom from row 2048
// (2032, 2000), width and height (the last 8 rows taller: 24); then the
// board's window (`crop`: width, height, left, top registers) of their 128 x
// 48 rectangle, 24 rows down.
inline Rows TwoRegions(const uint16_t (&crop)[4]) {
  return {B(0x1002, 0x0C01), B(0x1002, 0x0001), kHold,             B(0x1003, 0x040F), B(0x1003, 0x0500),
          B(0x1003, 0x2060), B(0x1003, 0x2100), B(0x1003, 0x22F0), B(0x1003, 0x2307), B(0x1003, 0x2480),
          B(0x1003, 0x2500), B(0x1003, 0x2610), B(0x1003, 0x2700), B(0x1003, 0x2860), B(0x1003, 0x2900),
          B(0x1003, 0x2AD0), B(0x1003, 0x2B07), B(0x1003, 0x2C80), B(0x1003, 0x2D00), B(0x1003, 0x2E18),
          B(0x1003, 0x2F00), kRelease,          B(0x1002, 0x0000), B(crop[0], 32),    B(crop[1], 48),
          B(crop[2], 0),     B(crop[3], 24),    B(0x1002, 0x0C00), {'L', 0, 0}};
}
// clang-format on

}  // namespace vantrel::test::cases::swirrows
