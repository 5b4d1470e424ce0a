// Rows that the C2630 cameras of this group write alike, read from their
// documentation apart from the models' code (rows as
// support/shutter_frame_rows.h tells): the bridge's start list of 43
// entries and the bridge's geometry record G0 to G12.
#pragma once

#include <cstdint>

#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases::bridgelist {

// The bridge's start list: 42 requests and 10 ms; its 33rd entry 0x275A =
// `mode` (0 or 1).
inline Rows StartList(uint16_t mode) {
  return {{'W', 0x2705, 0}, {'W', 0x2706, 3},    {'W', 0x2705, 0},    {'W', 0x2780, 0},    {'W', 0x2781, 0x30},
          {'W', 0x2782, 4}, {'W', 0x2784, 0},    {'W', 0x2785, 0x78}, {'W', 0x2786, 0x44}, {'W', 0x2790, 0xB0},
          {'W', 0x28CB, 1}, {'W', 0x2600, 0xBA}, {'W', 0x2003, 0xBF}, {'W', 0x2758, 0},    {'W', 0x275B, 0},
          {'W', 0x275C, 0}, {'W', 0x275D, 0},    {'W', 0x275E, 0},    {'W', 0x276C, 1},    {'W', 0x276C, 0},
          {'W', 0x2700, 0}, {'W', 0x2702, 1},    {'W', 0x2740, 0},    {'W', 0x27B4, 0x11}, {'W', 0x27B0, 0xFD},
          {'W', 0x276A, 0}, {'W', 0x2728, 1},    {'W', 0x2729, 2},    {'W', 0x2660, 1},    {'W', 0x2660, 0},
          {'W', 0x276C, 1}, {'W', 0x276C, 0},    {'W', 0x275A, mode}, {'W', 0x2759, 0},    {'W', 0x2604, 3},
          {'W', 0x2007, 1}, {'W', 0x20F0, 3},    {'W', 0x27EF, 0},    {'W', 0x276C, 1},    {'W', 0x276C, 0},
          {'W', 0x376C, 1}, {'W', 0x376C, 0},    {'P', 0, 10}};
}

// The geometry record: G0 output width, G2 output height, G4 line length.
struct Geometry {
  uint16_t g[13];
};
// Its 27 requests, low byte first; `cut`: the high parts of G4, G6, G8, G9
// and G10 kept to 4 bits and of G5 and G7 to 2 (else all 8).
inline Rows GeometryRows(const Geometry& geo, bool cut) {
  const uint16_t* g = geo.g;
  const auto pair = [](uint16_t reg, uint16_t v, uint16_t top) {
    return Rows{{'W', reg, uint16_t(v & 0xFF)}, {'W', uint16_t(reg + 1), uint16_t(v >> 8 & top)}};
  };
  const uint16_t four = cut ? 0x0F : 0xFF, two = cut ? 0x03 : 0xFF;
  return Join<Row>({pair(0x2741, g[4], four),
                    pair(0x2743, g[5], two),
                    pair(0x2745, g[6], four),
                    pair(0x2747, g[7], two),
                    pair(0x2749, g[8], four),
                    {{'W', 0x2710, 0x73}},
                    pair(0x2711, g[9], four),
                    pair(0x2713, g[10], four),
                    pair(0x2715, g[11], 0xFF),
                    pair(0x2717, g[12], 0xFF),
                    pair(0x2720, g[1], 0xFF),
                    pair(0x2722, g[3], 0xFF),
                    pair(0x2724, g[0], 0xFF),
                    pair(0x2726, g[2], 0xFF)});
}

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

}  // namespace vantrel::test::cases::bridgelist
