// Transcript rows of the two boards of the 31-megapixel square colour
// camera (the 0x294A sensor's registers in the 0x3000 page, written singly
// or as Sony I2C lists: 'S', 'L' at each list's end; the board's own 'B').
// Table data for the model runner, read from the camera's documentation.
#pragma once

#include <cstdint>

#include "models_group7/list_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::square5600 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }

using lists::Exposure;
using lists::Packets;

// One held list: the 11-bit analogue code, the digital stage, the
// black-level offset (0x3042) and the conversion-gain register (0x3092).
inline Rows Gain(uint16_t code, uint8_t stage = 0, uint16_t offset = 0, uint8_t cg = 0) {
  return {S(0x302B, 1),      S(0x300A, code & 0xFF), S(0x300B, code >> 8), S(0x3012, stage),
          S(0x3042, offset), S(0x3092, cg),          S(0x302B, 0),         L()};
}
// The unbinned mode's unity gain (0x3092 = 1) and the others' 100 %:
// trunc(2048 - 2048 / 1.115) = 211.
inline Rows FullUnity() { return Gain(0, 0, 0, 1); }
inline Rows ReducedUnity() { return Gain(211); }

// One held list of the line three times, then the board's 0x1E00.
inline Rows Line(uint16_t hmax, uint16_t done) {
  return {S(0x302B, 1),           S(0x3084, hmax & 0xFF), S(0x3085, hmax >> 8),
          S(0x3086, hmax & 0xFF), S(0x3087, hmax >> 8),   S(0x30AC, hmax & 0xFF),
          S(0x30AD, hmax >> 8),   S(0x302B, 0),           L(),
          B(0x1E00, done)};
}

// The sensor's window list {xs, xe, ys, yo, k, a, b} and the board's crop
// {w / 4, h, its two values}.
using lists::Window;

// The full readout's list (its known rows, as the 8176-column camera's),
// and the one of the half and quarter readouts in full.
inline const Rows kFullList = {S(0x3004, 0x1C), S(0x3005, 0x06),
                               S(0x3006, 0x00), S(0x3007, 0xA7),
                               S(0x3081, 0x00), S(0x3084, 0x00),
                               S(0x3085, 0x00), S(0x3086, 0x00),
                               S(0x3087, 0x00), S(0x3581, 0x08),
                               S(0x3583, 0x72), S(0x3ED0, 0xF0),
                               S(0x3ED1, 0x20), L()};
inline const Rows kReducedList = {S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77),
                                  S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01), S(0x30A8, 0x02),
                                  S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D),
                                  S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00),
                                  S(0x3E7E, 0x00), S(0x3E7F, 0x08), S(0x3ED0, 0x60), S(0x3ED1, 0x10), L()};

// The start: the mode (after 50 ms, which the start-up's first row follows)
// and the sample width (after 10 ms); after 50 ms the sensor's standby,
// master stopped and clock select singly; the clock list; after 10 ms its
// wake; the fixed set-up list (no row known, none sent); the mode's list and
// its whole window with the speed, gain and exposure again; the sensor's
// start, master and output; the board processor and `tail` (the board's
// own rows before its stream register).
inline Rows StartRows(uint16_t mode, const Rows& list, const Rows& window, const Rows& tail) {
  return Join<Row>(
      {{B(0x2000, mode), P(10), B(0x0200, 0), P(50), S(0x3000, 0x13), S(0x3008, 0), S(0x3019, 0), S(0x3033, 0x30),
        S(0x303C, 1)},
       {S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
        S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), L()},
       {P(10), S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0)},
       list,
       window,
       {P(20), S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0), P(10), S(0x3033, 0x20), S(0x3017, 0xA8)},
       tail,
       {B(0xEE00, 1)}});
}

// The board processor: on, its gamma stage, the Bayer phase and demosaic.
inline Rows Isp(uint16_t bayer, uint16_t demosaic) {
  return {B(0xF200, 1), B(0xFA00, 1), B(0xF400, bayer), B(0xF600, demosaic)};
}

// The cameras' checks read Sony I2C lists and the board's own writes.
constexpr Reader kReader = Reader::SonyLists;
inline Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, Reader reader = kReader) {
  return {product, std::move(setup), std::move(checks), reader};
}
// The board's row packets carry the window it crops (a query: no writes).
inline Check PacketsCarryWindow() { return {"packets", {PacketsCarry()}, {}}; }
inline Camera StartCamera(uint16_t product, int64_t res, Rows rows) {
  return On(product, {Open(), Size(res)},
            {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}, PacketsCarryWindow()});
}
inline std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// A speed level's line at a mode and depth: its list and 0x1E00 = `done`,
// then the gain again.
inline Camera SpeedAt(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax, uint16_t done) {
  return On(product, StartedAs(res, format), {{"speed", {SetSpeed(level)}, Line(hmax, done), Match::Within}});
}
// A window on a camera started at `res`: the writes from its first row on.
inline Camera WindowAt(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  const int64_t* r = rect.begin();
  return On(product, Started(res),
            {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}, PacketsCarryWindow()});
}

}  // namespace vantrel::test::cases::square5600
