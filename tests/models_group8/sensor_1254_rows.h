// Transcript rows of the cameras of chip 0x1254 behind the board's bridge,
// as their documentation gives them: every sensor register a bridged board
// row (board 0x1000 | register >> 8, (register & 0xFF) << 8 | data); the
// exposure, gain and window rows, the fixed start-up tables, the
// conversion-gain table, the stream and a still switch's frame.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor1254 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r with data d through the bridge.
constexpr Row S(uint16_t r, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d));
}

// Shutter SHS in 0x0207 (low byte) and 0x0208 (4 bits), frame length VMAX
// in the board's 0x4000 (high word) and 0x5000 (low word).
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x0207, shs & 0xFF), S(0x0208, shs >> 8 & 0x0F), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 12-bit gain code twice: 0x0275/0x0276 and 0x0277/0x0278.
inline Rows Gain(uint16_t code) {
  return {S(0x0275, code & 0xFF), S(0x0276, code >> 8 & 0x0F), S(0x0277, code & 0xFF), S(0x0278, code >> 8 & 0x0F)};
}
// The window: sensor rows Y (0x020E/0x020F) and K (0x0210/0x0211), the
// board's crop w / 4, h, X / 4 and B.
inline Rows Window(uint16_t w, uint16_t h, uint16_t y, uint16_t k, uint16_t x, uint16_t b) {
  return {
      S(0x020E, y & 0xFF), S(0x020F, y >> 8 & 0x0F), S(0x0210, k & 0xFF), S(0x0211, k >> 8 & 0x0F), B(0xA200, w >> 2),
      B(0xA400, h),        B(0xA600, x >> 2),        B(0xA800, b)};
}

// The conversion-gain table off (LCG) and on.
inline const Rows kCgOff = {S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0x00), S(0x0502, 0x00),
                            S(0x050A, 0x00), S(0x050B, 0x00), S(0x050C, 0x00), S(0x050D, 0x00)};
inline const Rows kCgOn = {S(0x03DE, 0xDA), S(0x03DF, 0x00), S(0x0500, 0x4D), S(0x0502, 0xAD),
                           S(0x050A, 0x86), S(0x050B, 0x10), S(0x050C, 0x0E), S(0x050D, 0x11)};

inline const Rows kFirstTable = {S(0x023B, 0),    S(0x0266, 0),    S(0x0216, 0),    S(0x0218, 0),    S(0x0219, 0),
                                 S(0x021B, 0),    S(0x021C, 0),    S(0x021D, 0),    S(0x021E, 0),    S(0x0220, 0),
                                 S(0x0221, 0),    S(0x0232, 0),    S(0x0236, 0),    S(0x0237, 0),    S(0x0239, 0),
                                 S(0x023A, 0),    S(0x024F, 0x02), S(0x0251, 0xF2), S(0x0252, 0x04), S(0x0255, 0x00),
                                 S(0x02EE, 0x0F), S(0x02B0, 0x40), S(0x02EC, 0x95)};
inline const Rows kSecondTable = {S(0x024A, 0x00), S(0x024B, 0x00), S(0x0209, 0x04), S(0x0202, 0xA1), S(0x0212, 0x00),
                                  S(0x028E, 0x10), S(0x0293, 0x70), S(0x02A2, 0x02), S(0x0458, 0x10)};
// The stream: the board's 0x0800, the sensor out of standby (0x0200 = 4),
// 10 ms, the gate open, 5 ms.
inline const Rows kRun = {B(0x0800, 1), S(0x0200, 4), P(10), B(0x0A00, 1), P(5)};

// The still switch's frame: gate closed, standby, the mode (and where the
// mode takes it the conversion-gain table), out of standby, the gate open
// again.
inline Rows StillRows(const Rows& mode, const Rows& cg = {}) {
  return Join<Row>({{B(0x0A00, 0), P(3), S(0x0200, 1), P(10)}, mode, cg, {S(0x0200, 4), P(10), B(0x0A00, 1), P(3)}});
}

// The line a speed level writes first.
inline Camera Line(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, {B(0x8000, line)}, Match::Leading}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

}  // namespace vantrel::test::cases::sensor1254
