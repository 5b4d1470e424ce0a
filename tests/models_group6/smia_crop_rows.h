// Rows that the bridge-chip cameras of the SMIA sensor of identifier 0x0577
// read in a window on its field (E3CMOS11670KPA and its kin) write alike,
// read from their documentation apart from the models' code: 16-bit
// addresses and 8-bit values, wider quantities high byte first; exposure,
// gain and line length in the hold 0x0104.
#pragma once

#include <cstdint>

#include "models_group6/shutter_frame_rows.h"

namespace vantrel::test::cases::smiacrop {

// A value high byte first over two sensor registers.
inline Rows Be(uint16_t reg, uint32_t v) {
  return {{'S', reg, uint16_t(v >> 8 & 0xFF)}, {'S', uint16_t(reg + 1), uint16_t(v & 0xFF)}};
}
inline Rows Held(const Rows& rows) { return Join<Row>({{{'S', 0x0104, 1}}, rows, {{'S', 0x0104, 0}}}); }

// 100 ms, then the identifier's high byte from 0x0016 and its low from 0x0017.
inline const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0016, 0}, {'Q', 0x0017, 0}};

// The readout mode: 0x0900, 0x0901 and 0x0387 differ by resolution.
inline Rows Readout(uint16_t binning, uint16_t pattern, uint16_t rows) {
  return {{'S', 0x0900, binning}, {'S', 0x0901, pattern}, {'S', 0x0902, 0}, {'S', 0x3250, 0}, {'S', 0x3F42, 0},
          {'S', 0x3F43, 0},       {'S', 0x0381, 1},       {'S', 0x0383, 1}, {'S', 0x0385, 1}, {'S', 0x0387, rows}};
}
// In full, binned 2 x 2, binned 4 x 4.
inline const Rows kReadout[] = {Readout(0x00, 0x11, 0x01), Readout(0x01, 0x22, 0x01), Readout(0x01, 0x42, 0x03)};

// The window writer: start and end columns and rows, w + 8 and h + 8 twice
// with the fixed rows between (23 pairs); then the chip's 0x27E5/0x27E6 and
// its window group at 4, 4.
inline Rows Window(uint16_t xs, uint16_t ys, uint16_t xe, uint16_t ye, uint16_t w, uint16_t h) {
  return Join<Row>({Be(0x0344, xs),
                    Be(0x0346, ys),
                    Be(0x0348, xe),
                    Be(0x034A, ye),
                    Be(0x034C, w + 8),
                    Be(0x034E, h + 8),
                    {{'S', 0x0401, 0},
                     {'S', 0x0404, 0},
                     {'S', 0x0405, 0x10},
                     {'S', 0x0408, 0},
                     {'S', 0x0409, 0},
                     {'S', 0x040A, 0},
                     {'S', 0x040B, 0}},
                    Be(0x040C, w + 8),
                    Be(0x040E, h + 8),
                    {{'W', 0x27E5, 0xE9}, {'W', 0x27E6, 0x0B}},
                    shutterframe::ChipWindow(4, 4, w, h)});
}
inline Rows Line(uint16_t l) { return Held(Be(0x0342, l)); }
// Lines, frame length and the long-exposure shift n.
inline Rows Expo(uint32_t lines, uint32_t frame, uint16_t n = 0) {
  return Held(Join<Row>({Be(0x0202, lines), Be(0x0340, frame), {{'S', 0x3100, n}, {'S', 0x3210, n}}}));
}
inline Rows Gain(uint16_t code) {
  return Held({{'S', 0x0204, uint16_t(code >> 8 & 3)}, {'S', 0x0205, uint16_t(code & 0xFF)}});
}
inline const Rows kGain100 = Gain(0);
inline const Rows kStreamingOn = {{'S', 0x0100, 1}};

}  // namespace vantrel::test::cases::smiacrop
