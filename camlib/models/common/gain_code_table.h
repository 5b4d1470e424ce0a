// The sensor gain code 0..63 of the 2048 x 2046 sensor's boards, looked up
// by gain in percent: the code the sensor takes is not monotonic in the gain,
// so the boards keep a table of inclusive ranges rather than a formula.
// Pure rule, no device access.
#pragma once

#include <cstdint>

namespace vantrel::gaincodetable {

// Each range ends at `last` percent (inclusive) and starts after the one
// before; gains above the last range take its code.
struct GainRange {
  uint16_t last;
  uint8_t code;
};

inline constexpr GainRange kRanges[] = {
    {32, 0},    {46, 1},    {50, 2},    {68, 4},    {86, 8},    {98, 3},    {99, 5},    {100, 6},   {123, 12},
    {125, 9},   {136, 10},  {178, 13},  {194, 14},  {213, 7},   {245, 16},  {268, 11},  {282, 20},  {299, 24},
    {335, 28},  {355, 17},  {381, 15},  {388, 18},  {407, 21},  {432, 25},  {444, 32},  {445, 22},  {472, 26},
    {480, 36},  {484, 29},  {498, 40},  {529, 30},  {533, 44},  {641, 33},  {654, 48},  {689, 52},  {692, 37},
    {700, 34},  {706, 56},  {717, 41},  {742, 60},  {756, 19},  {769, 45},  {784, 42},  {839, 46},  {866, 23},
    {921, 27},  {940, 49},  {991, 53},  {1015, 57}, {1026, 50}, {1030, 31}, {1066, 61}, {1082, 54}, {1108, 58},
    {1163, 62}, {1356, 35}, {1462, 39}, {1513, 43}, {1618, 47}, {1967, 51}, {2068, 55}, {2118, 59}, {2218, 63},
};

// The code of gain `percent`.
constexpr uint8_t GainCode(uint16_t percent) {
  for (const GainRange& r : kRanges)
    if (percent <= r.last) return r.code;
  return kRanges[sizeof(kRanges) / sizeof(kRanges[0]) - 1].code;
}

}  // namespace vantrel::gaincodetable
