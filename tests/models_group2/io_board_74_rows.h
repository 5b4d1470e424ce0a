// Rows that the cameras on the 74 MHz I/O-line board write, as their
// documentation gives them: the register hold around sensor writes, the
// start-up's clock and set-up lists, the line length, and the two forms of
// a window (the sensor crops, or the board crops the whole readout).
#pragma once

#include "support/bridge_board_writes.h"

namespace vantrel::test {

inline const sony::Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);

// clang-format off
inline const sony::Rows kClockRows = {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16),
                                      {'K', 0, 0}};
// clang-format on

// The set-up list: the depth flag, then the sensor's levels 0x0404, 0x0644
// and 0x0645 among its fixed rows.
inline sony::Rows SetupRows(uint16_t raw12, uint8_t level404, uint8_t level644, uint8_t level645) {
  // clang-format off
  return {{'B', 0x0200, raw12}, Br(0x02DC, 0x00),     Br(0x0702, 0x08),     Br(0x063C, 0xC0),
          Br(0x0404, level404), Br(0x0644, level644), Br(0x0645, level645), Br(0x0426, 0x93),
          Br(0x07C0, 0x10),     Br(0x07C1, 0x00),     Br(0x0710, 0x01),     {'B', 0xEC32, 1},
          {'K', 0, 0}};
  // clang-format on
}

// The line length in sensor clocks, inside the hold.
inline sony::Rows LineRows(uint16_t line) {
  return {kHold, Br(0x02D8, line & 0xFF), Br(0x02D9, line >> 8), kRelease, {'K', 0, 0}};
}

// The sensor crops a w x h window at (x, y); the board takes it whole, at
// its offsets `left` and `top`.
inline sony::Rows SensorWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t left, uint16_t top) {
  const auto b = [](uint32_t v) { return static_cast<uint8_t>(v & 0xFF); };
  return {Br(0x0304, 0x03),
          Br(0x0320, b(x)),
          Br(0x0321, b(x >> 8 & 0x1F)),
          Br(0x0322, b(y)),
          Br(0x0323, b(y >> 8 & 0x0F)),
          Br(0x0324, b(w + 16)),
          Br(0x0325, b((w + 16) >> 8 & 0x1F)),
          Br(0x0326, b(h + 8)),
          Br(0x0327, b((h + 8) >> 8 & 0x0F)),
          {'B', 0x0800, static_cast<uint16_t>(w / 4)},
          {'B', 0x0900, h},
          {'B', 0x0A00, left},
          {'B', 0x0B00, top},
          {'K', 0, 0}};
}
// The sensor reads every line, the board crops w x h at (x, y), its
// offsets counting from `top` rows down.
inline sony::Rows BoardWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t top) {
  return {Br(0x0304, 0x00),
          Br(0x0305, 0x00),
          {'B', 0x0800, static_cast<uint16_t>(w / 4)},
          {'B', 0x0900, h},
          {'B', 0x0A00, static_cast<uint16_t>(x / 4 + 2)},
          {'B', 0x0B00, static_cast<uint16_t>(y + top)},
          {'K', 0, 0}};
}

// The camera at full speed (set from another level, so the line is written
// again) and at `precise` tenths of a frame a second.
inline void AtFullSpeed(CmosCamera& cam, int32_t precise) {
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, precise));
}

}  // namespace vantrel::test
