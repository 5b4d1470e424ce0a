// Rows of the 8176 x 5616 sensor line's transcripts that both board
// revisions' tables share, as data without the cameras' headers.
#pragma once

#include <cstdint>
#include <utility>

#include "support/first_board_rows.h"

namespace vantrel::test::cases::sensor294a {
using namespace firstboard;  // NOLINT: the shared rows

// Sensor rows in order.
inline Rows Sen(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  Rows out;
  for (const auto& [reg, value] : pairs) out.push_back(S(reg, value));
  return out;
}

// The same rows as one pair list (request 0xDA), ended by 'L' unless it
// goes on.
inline Rows PairList(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs, bool ended = true) {
  Rows out;
  for (const auto& [reg, value] : pairs) out.push_back(B(reg, value));
  if (ended) out.push_back(kList);
  return out;
}

// The start's 11 clock pairs as one pair list.
inline const Rows kClockPairs = PairList({{0x31E8, 0x20},
                                          {0x31E9, 0x01},
                                          {0x3122, 0x02},
                                          {0x3129, 0x90},
                                          {0x312A, 0x02},
                                          {0x311F, 0x00},
                                          {0x3123, 0x00},
                                          {0x3124, 0x00},
                                          {0x3125, 0x01},
                                          {0x3127, 0x02},
                                          {0x312D, 0x02}});

// The exposure inside the register hold: shutter SHS, the long-exposure
// pair (0xE7, 0x03 or 0, 0) and the frame length in 20 bits.
inline Rows HeldExposure(uint32_t shs, uint32_t frame, bool longForm) {
  return Sen({{0x302B, 1},
              {0x302C, shs & 0xFF},
              {0x302D, (shs >> 8) & 0xFF},
              {0x300E, longForm ? 0xE7 : 0},
              {0x300F, longForm ? 0x03 : 0},
              {0x30A9, frame & 0xFF},
              {0x30AA, (frame >> 8) & 0xFF},
              {0x30AB, (frame >> 16) & 0x0F},
              {0x302B, 0}});
}

// The gain code (and the coarse step where the model writes one) inside
// the hold.
inline Rows Gain(uint16_t code, int step = -1) {
  Rows out = Sen({{0x302B, 1}, {0x300A, code & 0xFF}, {0x300B, code >> 8}});
  if (step >= 0) out.push_back(S(0x3012, static_cast<uint16_t>(step)));
  out.push_back(S(0x302B, 0));
  return out;
}
// The line length three times over inside the hold.
inline Rows Line(uint16_t l) {
  return Sen({{0x302B, 1},
              {0x3084, l & 0xFF},
              {0x3085, l >> 8},
              {0x3086, l & 0xFF},
              {0x3087, l >> 8},
              {0x30AC, l & 0xFF},
              {0x30AD, l >> 8},
              {0x302B, 0}});
}

// The sensor's window list: columns a to b, first row c, rows cut d, the
// row constant k and the row ends e and f.
inline Rows SensorWindow(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint16_t k, uint32_t e, uint32_t f) {
  return Sen({{0x3034, 0x00},
              {0x3035, 0x01},
              {0x3036, a & 0xFF},
              {0x3037, (a >> 8) & 0x3F},
              {0x3038, b & 0xFF},
              {0x3039, (b >> 8) & 0x3F},
              {0x30DD, 0x01},
              {0x30E0, c & 0xFF},
              {0x30E1, c >> 8},
              {0x30DE, d & 0xFF},
              {0x30DF, (d >> 8) & 0x3F},
              {0x30E2, 0x00},
              {0x312F, k},
              {0x3130, e & 0xFF},
              {0x3131, (e >> 8) & 0x1F},
              {0x3132, f & 0xFF},
              {0x3133, (f >> 8) & 0x1F}});
}

}  // namespace vantrel::test::cases::sensor294a
