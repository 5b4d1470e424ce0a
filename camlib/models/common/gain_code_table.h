// The gain codes of the sensor of chip 0x1200's 2048 x 2048 cameras and of
// MTR3CMOS04160KPA by gain in percent (the first board revision's table, the
// 44 frames-per-second board's from 137 % up), and the two sensor words
// (registers 0x08 and 0x07) a code is sent as. Pure rules only.
#pragma once

#include <cstdint>

namespace vantrel::gaincodes {

// Each code covers the gains above the row before up to `upTo`, inclusive.
struct CodeRange {
  uint16_t upTo;
  uint8_t code;
};
// clang-format off
inline constexpr CodeRange kCodes[] = {
    {32, 0},    {46, 1},    {50, 2},    {68, 4},    {86, 8},    {98, 3},    {99, 5},    {100, 6},
    {123, 12},  {125, 9},   {136, 10},  {178, 13},  {194, 14},  {213, 7},   {245, 16},  {268, 11},
    {282, 20},  {299, 24},  {335, 28},  {355, 17},  {381, 15},  {388, 18},  {407, 21},  {432, 25},
    {444, 32},  {445, 22},  {472, 26},  {480, 36},  {484, 29},  {498, 40},  {529, 30},  {533, 44},
    {641, 33},  {654, 48},  {689, 52},  {692, 37},  {700, 34},  {706, 56},  {717, 41},  {742, 60},
    {756, 19},  {769, 45},  {784, 42},  {839, 46},  {866, 23},  {921, 27},  {940, 49},  {991, 53},
    {1015, 57}, {1026, 50}, {1030, 31}, {1066, 61}, {1082, 54}, {1108, 58}, {1163, 62}, {1356, 35},
    {1462, 39}, {1513, 43}, {1618, 47}, {1967, 51}, {2068, 55}, {2118, 59}, {2218, 63},
};
// clang-format on

// The code of `gain`; above the table 54.
constexpr uint8_t kAboveTable = 54;
constexpr uint8_t GainCode(uint16_t gain) {
  for (const CodeRange& r : kCodes)
    if (gain <= r.upTo) return r.code;
  return kAboveTable;
}
// The 44 frames-per-second board keeps code 10 up to 136 %.
constexpr uint8_t GainCodeFloor10(uint16_t gain) { return gain <= 136 ? 10 : GainCode(gain); }

// The code as the sensor's registers 0x08 and 0x07 take it; HDR sends the
// fixed pair whatever the gain.
constexpr uint16_t CodeWordHigh(uint8_t k) { return static_cast<uint16_t>(0x400 | (k << 4) | (k >> 2)); }
constexpr uint16_t CodeWordLow(uint8_t k) { return static_cast<uint16_t>(((k & 3) << 14) | 0x263A); }
constexpr uint16_t kHdrWordHigh = 0x0763, kHdrWordLow = 0x663A;
struct CodeWords {
  uint16_t high, low;
};
constexpr CodeWords WordsOf(uint8_t code, bool hdr) {
  return hdr ? CodeWords{kHdrWordHigh, kHdrWordLow} : CodeWords{CodeWordHigh(code), CodeWordLow(code)};
}

}  // namespace vantrel::gaincodes
