// Pseudo colour: the built-in colour maps, their interpolation to tables of
// 256 bytes or 2^depth 16-bit samples per channel, and the custom two-colour
// ramp interpolated in HSL space.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::pl {

// One built-in map: `count` control points per channel, fractions of full
// scale; null pointers (and no count) only for a published map whose table
// is missing.
struct PseudoColorMap {
  const float* r;
  const float* g;
  const float* b;
  int32_t count;
  const char* name;
};
constexpr int kPseudoMapCount = 26;
// Map number 1..26; null for any other number.
const PseudoColorMap* PseudoColorMapAt(int number);

// Piecewise-linear in single precision over n >= 2 control points. Output:
// all R entries, then all G, then all B.
std::vector<uint8_t> InterpolateColorMap(const float* r, const float* g, const float* b, int n);
std::vector<uint16_t> InterpolateColorMap(const float* r, const float* g, const float* b, int n, uint32_t entries,
                                          uint32_t max);

struct Hsl {
  double h, s, l;  // hue in degrees, saturation and lightness 0..1
};
Hsl RgbToHsl(const double rgb[3]);
double HueToChannel(double m1, double m2, double hue);

// A ramp from `start` to `end` (RGB fractions) stepping hue, saturation and
// lightness evenly; same output order as the maps.
std::vector<uint8_t> InterpolateHslRamp(const double start[3], const double end[3]);
std::vector<uint16_t> InterpolateHslRamp(const double start[3], const double end[3], uint32_t entries, uint32_t max);

// The tables for a PseudoEnable choice (1..26 a map, 255 the ramp from
// `start` to `end`, colours 0x00BBGGRR with bit 31 set once chosen): 256
// bytes per channel into `t8` and, when `entries` is not 0, `entries`
// samples up to `max` per channel into `t16`. False, with both left alone,
// when the choice names nothing that can be built.
bool BuildPseudoTables(uint8_t enable, uint32_t start, uint32_t end, uint32_t entries, uint32_t max,
                       std::vector<uint8_t>& t8, std::vector<uint16_t>& t16);

}  // namespace vantrel::pl
