// Transcript rows of the group's cameras whose sensor registers the board's
// I2C master writes ('S'; the board's own 'B'), with the grouped writes held
// by 0x3001, and the board's thermometer. Table data for the model runner.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::i2c {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// Held: SHS in three bytes from 0x3050 and VMAX in three from `frame` (the
// top ones 4 bits), the line in two from `line`.
inline Rows Exposure(uint16_t frame, uint16_t line, uint32_t shs, uint32_t vmax, uint32_t length) {
  return {S(0x3001, 1),
          S(0x3050, shs & 0xFF),
          S(0x3051, shs >> 8 & 0xFF),
          S(0x3052, shs >> 16 & 0x0F),
          S(frame, vmax & 0xFF),
          S(frame + 1, vmax >> 8 & 0xFF),
          S(frame + 2, vmax >> 16 & 0x0F),
          S(line, length & 0xFF),
          S(line + 1, length >> 8 & 0xFF),
          S(0x3001, 0)};
}
// The 11-bit gain code in two bytes from `low`, held.
inline Rows Gain(uint16_t low, uint16_t code) {
  return {S(0x3001, 1), S(low, code & 0xFF), S(low + 1, code >> 8 & 0x07), S(0x3001, 0)};
}
// The line in two bytes from `low`, held.
inline Rows Line(uint16_t low, uint16_t length) {
  return {S(0x3001, 1), S(low, length & 0xFF), S(low + 1, length >> 8), S(0x3001, 0)};
}

// Into standby (the master, then standby, 20 ms) and out of it.
inline const Rows kIntoStandby = {S(0x3002, 1), S(0x3000, 1), P(20)};
inline const Rows kOutOfStandby = {P(25), S(0x3000, 0), P(20), S(0x3002, 0)};

// The sensor's window at x, y in 0x303C to 0x3047, 48 columns and rows
// larger than the image w x h.
inline Rows Window48(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 48, sh = h + 48;
  return {S(0x303C, x & 0xFF), S(0x303D, x >> 8 & 0x1F), S(0x303E, sw & 0xFF), S(0x303F, sw >> 8 & 0x1F),
          S(0x3044, y & 0xFF), S(0x3045, y >> 8 & 0x1F), S(0x3046, sh & 0xFF), S(0x3047, sh >> 8 & 0x1F)};
}
// The board's crop w / 4, h at `left`, `top` (in units of 4 and of rows).
inline Rows Crop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, left), B(0xA800, top)};
}
// Binned the board's crop alone: w / 4, h, (x + 4) / 4, y + 18.
inline Rows BinnedCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y) { return Crop(w, h, (x + 4) / 4, y + 18); }

// Speed levels from 0 on a camera of `product` started at `res` with
// `format`, and the line in two bytes from `lineRegister` each writes (the
// first rows it writes with Match::Leading).
inline Camera SpeedLines(uint16_t product, int64_t res, int64_t format, uint16_t lineRegister,
                         std::initializer_list<uint16_t> lines, Match match = Match::Leading) {
  Camera c{product, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)}, {}};
  int64_t level = 0;
  for (const uint16_t line : lines) c.checks.push_back({"level", {SetSpeed(level++)}, Line(lineRegister, line), match});
  return c;
}

// The board's thermometer (request 0x28): 25.0 degrees on a started camera;
// a board that answers neither the request nor its retry (on a camera only
// opened, whose next requests of index 0 are the thermometer's) reads
// -273.2 degrees: no temperature, E_FAIL.
inline std::vector<Camera> BoardThermometer(uint16_t product) {
  constexpr auto kFail = static_cast<uint32_t>(0x80004005);
  const Step none = {Op::Temperature, 0, 0, 0, 0, Want::Equal, int64_t{1} << 32 | kFail};
  return {{product, Started(), {{"board", {Temperature(250)}, {}}}},
          {product, {Open()}, {{"no answer", {FailWrites(0, 2), none}, {}}}}};
}

}  // namespace vantrel::test::cases::i2c
