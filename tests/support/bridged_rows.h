// Transcript rows of the group's cameras whose every sensor register is a
// bridged board register (0x1000 + page, register << 8 | data), with the
// exposure and gain writes page-2 register 0x08 holds, and the thermometer
// page-2 register 0x1D latches. Table data for the model runner.
#pragma once

#include <cstdint>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::bridged {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r of page `page` with data d, through the bridge.
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

// The exposure's seven rows: hold, shutter SHS in three bytes (the top one
// 4 bits), frame length VMAX high and low word, release.
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(2, 0x08, 1),
          Br(2, 0x8D, shs & 0xFF),
          Br(2, 0x8E, shs >> 8 & 0xFF),
          Br(2, 0x8F, shs >> 16 & 0x0F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          Br(2, 0x08, 0)};
}
// The gain code in 0.1 dB: low byte, bit 8, held.
inline Rows Gain(uint16_t code) {
  return {Br(2, 0x08, 1), Br(4, 0x04, code & 0xFF), Br(4, 0x05, code >> 8 & 1), Br(2, 0x08, 0)};
}

// The gain code in 0.1 dB: 200 x log10(g / 100), truncated: 100 is 0, 150
// is 35.2 -> 35, 1000 is 200, 5000 is 339.79 -> 339 = 0x153 (bit 8 in page
// 4's 0x05).
inline std::vector<Check> GainChecks() {
  return {{"100", {ExpoGain(100)}, Gain(0)},
          {"150", {ExpoGain(150)}, Gain(35)},
          {"1000", {ExpoGain(1000)}, Gain(200)},
          {"5000", {ExpoGain(5000)}, Gain(339)}};
}

// The line a speed level writes first to board register 0x8000, on a camera
// started at `res` with pixel format `format`.
inline Camera Line(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, {B(0x8000, line)}, Match::Leading}}};
}

// The sensor's thermometer, latched by page-2 register 0x1D into page 0x12's
// 0x1E (low byte) and 0x1F (high byte): raw 0 is 246.3 degrees; raw 810 =
// 0x32A is (246.312 - 246.24) x 10 -> 0.
inline std::vector<Check> TemperatureChecks() {
  return {
      {"raw 0", {SetRegister(0x121E, 0), SetRegister(0x121F, 0), Temperature(2463)}, {Br(2, 0x1D, 1), Br(2, 0x1D, 0)}},
      {"raw 810",
       {SetRegister(0x121E, 0x2A), SetRegister(0x121F, 0x03), Temperature(0)},
       {Br(2, 0x1D, 1), Br(2, 0x1D, 0)}}};
}

// The still switch of the board-ISP cameras through standby to `mode`'s
// rows: the gate closed, 10 ms, closed again, standby on; the mode; standby
// off, 25 ms, the gate closed, 10 ms, opened.
inline Rows StillThroughStandby(const Rows& mode) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), Br(2, 0x00, 0x01)},
                    mode,
                    {Br(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

// The sensor's black level on page 4: 0x54 the low byte, 0x55 four bits.
inline Rows Black(uint16_t code) { return {Br(4, 0x54, code & 0xFF), Br(4, 0x55, code >> 8 & 0x0F)}; }

}  // namespace vantrel::test::cases::bridged
