// Rows of the transcripts of the 5280 x 3956 sensor on the first board of
// its cooled line (chip 0x1258), whose start lists every readout row, as
// data the tables of its cameras build on without the cameras' headers. A
// sensor register A = V goes through the bridge, board register 0x1000 +
// (A >> 8) with value (A & 0xFF) << 8 | V; the board times the sensor
// (lines in 0x8000, the frame length in 0x4000/0x5000).
#pragma once

#include <cstdint>

#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases::first5280 {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr Row Sr(uint16_t a, uint32_t v) {
  return B(static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | (v & 0xFF)));
}

// Shutter S (12 bits) and frame length F.
inline Rows Exposure(uint32_t s, uint32_t f) {
  return {Sr(0x0207, s & 0xFF), Sr(0x0208, (s >> 8) & 0x0F), B(0x4000, f >> 16), B(0x5000, f & 0xFFFF)};
}
// code = 0xFFF - 409500 / p, written twice.
inline Rows Gain(uint16_t code) {
  return {Sr(0x0275, code & 0xFF), Sr(0x0276, (code >> 8) & 0x0F), Sr(0x0277, code & 0xFF),
          Sr(0x0278, (code >> 8) & 0x0F)};
}
// The window of w x h at x, y: the sensor's vertical start V and size Z,
// the board's crop (columns in fours from x + X, row Y), the packets
// between the update pulse: with 8-bit samples u = w >> 9 units of 512
// pixels and r = (w >> 3) & 63 eights (at high bit depth w >> 8 and (w >>
// 2) & 63), h x (u, one more with a rest) packets.
inline Rows Window(uint16_t w, uint16_t h, uint16_t x, uint32_t v, uint32_t z, uint16_t offset, uint16_t y,
                   bool wide = false) {
  const uint32_t u = wide ? w >> 8 : w >> 9, r = wide ? (w >> 2) & 0x3F : (w >> 3) & 0x3F;
  const uint32_t packets = uint32_t{h} * (u + (r ? 1 : 0));
  return {Sr(0x020E, v & 0xFF),
          Sr(0x020F, (v >> 8) & 0x0F),
          Sr(0x0210, z & 0xFF),
          Sr(0x0211, (z >> 8) & 0x0F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, (x + offset) >> 2),
          B(0xA800, y),
          B(0xE800, 1),
          B(0x5A00, r * 256 + u),
          B(0x5C00, packets & 0xFFFF),
          B(0x5E00, packets >> 16),
          B(0xE800, 0)};
}

inline const Rows kTableA = {Sr(0x0216, 0x00), Sr(0x0218, 0x00), Sr(0x0219, 0x00), Sr(0x021B, 0x00), Sr(0x021C, 0x00),
                             Sr(0x021D, 0x00), Sr(0x021E, 0x00), Sr(0x0220, 0x00), Sr(0x0221, 0x00), Sr(0x0232, 0x00),
                             Sr(0x0236, 0x00), Sr(0x0237, 0x00), Sr(0x0239, 0x00), Sr(0x023A, 0x00), Sr(0x024F, 0x02),
                             Sr(0x0251, 0xF2), Sr(0x0252, 0x04), Sr(0x0255, 0x00), Sr(0x02EE, 0x0F), Sr(0x02B0, 0x40),
                             Sr(0x02EC, 0x95)};
inline const Rows kTableB = {Sr(0x024A, 0x00), Sr(0x024B, 0x00), Sr(0x0209, 0x08), Sr(0x0202, 0xA1), Sr(0x0212, 0x00),
                             Sr(0x028E, 0x12), Sr(0x0293, 0x70), Sr(0x02A2, 0x00), Sr(0x0458, 0x12)};
// clang-format off
// The full, cropped and 2 x 2 readouts' list (55 pairs).
inline const Rows kListP = {
    Sr(0x0201, 0x01), Sr(0x0234, 0xF9), Sr(0x023B, 0x10), Sr(0x023C, 0x03), Sr(0x0256, 0x00), Sr(0x0257, 0x00),
    Sr(0x0258, 0x00), Sr(0x025A, 0x42), Sr(0x0260, 0x0A), Sr(0x0262, 0x00), Sr(0x0263, 0x04), Sr(0x0266, 0x02),
    Sr(0x02A4, 0x04), Sr(0x02A6, 0x08), Sr(0x02AC, 0x0F), Sr(0x02EF, 0x72), Sr(0x02F0, 0x0B), Sr(0x02F1, 0x0B),
    Sr(0x02F3, 0x44), Sr(0x033D, 0x74), Sr(0x03C2, 0x10), Sr(0x03C6, 0x10), Sr(0x03C8, 0x3F), Sr(0x03CA, 0x3F),
    Sr(0x03CE, 0x0A), Sr(0x03D2, 0x59), Sr(0x03D6, 0x11), Sr(0x03DA, 0x35), Sr(0x03DE, 0x84), Sr(0x03DF, 0x01),
    Sr(0x03F4, 0x5C), Sr(0x03F8, 0xBB), Sr(0x0435, 0x5D), Sr(0x0439, 0xBC), Sr(0x0470, 0x3F), Sr(0x0472, 0x1E),
    Sr(0x0476, 0x0E), Sr(0x0478, 0x5F), Sr(0x047A, 0x05), Sr(0x047E, 0x1E), Sr(0x0482, 0x0E), Sr(0x0484, 0xBF),
    Sr(0x0486, 0x31), Sr(0x04A0, 0x01), Sr(0x04A1, 0x0F), Sr(0x04A2, 0xFF), Sr(0x04A3, 0x07), Sr(0x04A9, 0x05),
    Sr(0x04AB, 0x11), Sr(0x0500, 0x00), Sr(0x0502, 0x00), Sr(0x050A, 0x00), Sr(0x050B, 0x00), Sr(0x050C, 0x00),
    Sr(0x050D, 0x00)};
// The binned readouts' list (50 pairs after the binning's own).
inline const Rows kListQ = {
    Sr(0x0234, 0xF3), Sr(0x023C, 0x00), Sr(0x0256, 0x05), Sr(0x0257, 0x01), Sr(0x0258, 0x15), Sr(0x025A, 0x12),
    Sr(0x0260, 0x04), Sr(0x0262, 0x00), Sr(0x0263, 0x00), Sr(0x02AC, 0x0F), Sr(0x02EF, 0x73), Sr(0x02F0, 0x09),
    Sr(0x02F1, 0x09), Sr(0x02F3, 0x44), Sr(0x033D, 0x74), Sr(0x03C2, 0x10), Sr(0x03C6, 0x10), Sr(0x03C8, 0x3F),
    Sr(0x03CA, 0x1E), Sr(0x03CE, 0x19), Sr(0x03D2, 0x55), Sr(0x03D6, 0x1E), Sr(0x03DA, 0x19), Sr(0x03DE, 0x81),
    Sr(0x03DF, 0x01), Sr(0x03F4, 0x63), Sr(0x03F8, 0xC2), Sr(0x0435, 0x64), Sr(0x0439, 0xC3), Sr(0x0470, 0x3F),
    Sr(0x0472, 0x34), Sr(0x0476, 0x0A), Sr(0x0478, 0x69), Sr(0x047A, 0x10), Sr(0x047E, 0x11), Sr(0x0482, 0x4E),
    Sr(0x0484, 0xC9), Sr(0x0486, 0x3B), Sr(0x04A0, 0x01), Sr(0x04A1, 0x0E), Sr(0x04A2, 0xFF), Sr(0x04A3, 0x07),
    Sr(0x04A9, 0x0C), Sr(0x04AB, 0x11), Sr(0x0500, 0x00), Sr(0x0502, 0x00), Sr(0x050A, 0x00), Sr(0x050B, 0x00),
    Sr(0x050C, 0x00), Sr(0x050D, 0x00)};
// clang-format on
// The conversion-gain sets: high (C) and low (D).
inline const Rows kCgHigh = {Sr(0x03DE, 0xDA), Sr(0x03DF, 0x00), Sr(0x0500, 0x4D), Sr(0x0502, 0xAD),
                             Sr(0x050A, 0x86), Sr(0x050B, 0x10), Sr(0x050C, 0x0E), Sr(0x050D, 0x11)};
inline const Rows kCgLow = {Sr(0x03DE, 0x84), Sr(0x03DF, 0x01), Sr(0x0500, 0x00), Sr(0x0502, 0x00),
                            Sr(0x050A, 0x00), Sr(0x050B, 0x00), Sr(0x050C, 0x00), Sr(0x050D, 0x00)};
// A single frame past 5 s into the long readout: the sensor's readout to
// 0xA1, the arm (0xE600) around one gate pulse, the FIFO reset, 0xA5, the
// flush pulse and one frame, the sensor's mode register 0x200 = 6 between
// pauses of 10 ms, the long readout's switch 0xB600 on.
inline const Rows kLongFrame = {Sr(0x0202, 0xA1),
                                B(0xE600, 0),
                                B(0x0A00, 0),
                                B(0x0A00, 1),
                                P(10),
                                B(0x0A00, 0),
                                P(1),
                                B(0xE600, 1),
                                kFifo,
                                P(1),
                                Sr(0x0202, 0xA5),
                                B(0xB600, 1),
                                B(0xE800, 1),
                                P(1),
                                B(0xE800, 0),
                                P(1),
                                B(0x0A00, 1),
                                P(10),
                                Sr(0x0200, 6),
                                P(10),
                                B(0xB600, 1)};
inline const Rows kFlush = {B(0xE800, 1), P(1), kFifo, P(30), B(0xE800, 0), P(1)};

// A temperature step that finds no temperature (the runner's form of a failure).
constexpr Step NoTemperature() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004005u;
  return s;
}

// A temperature read whose value the simulated board does not hold.
constexpr Step AnyTemperature() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }

// Opened at resolution `res` with pixel format `format`, then started.
inline std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// Started, in trigger mode 1 with an exposure of `us`.
inline std::vector<Step> Triggering(int64_t us) {
  return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}});
}

// The cases read as board writes, lists and register reads alike.
inline std::vector<Case> Lists(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::Lists;
  return cases;
}

}  // namespace vantrel::test::cases::first5280
