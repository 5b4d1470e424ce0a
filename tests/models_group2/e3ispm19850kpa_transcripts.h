// E3ISPM19850KPA's writes written out from its documentation, in the
// notation of support/sony_transcripts.h: 'S' a sensor register (a
// record of target 0x0134 or a single I2C write), 'B' a board register, 'K'
// the end of one bulk list, 'P' a pause of at least `value` ms.
#pragma once

#include "support/sony_transcripts.h"

namespace vantrel::test::e3ispm19850 {

using sony::Rows;

// A held bulk list: 0x303F = 1, the rows, 0x303F = 0, then `board` rows.
inline Rows Held(const Rows& rows, const Rows& board = {}) {
  Rows out{{'S', 0x303F, 1}};
  out.insert(out.end(), rows.begin(), rows.end());
  out.push_back({'S', 0x303F, 0});
  out.insert(out.end(), board.begin(), board.end());
  out.push_back({'K', 0, 0});
  return out;
}

inline uint16_t Byte(uint32_t v, int i, uint16_t mask = 0xFF) { return static_cast<uint16_t>((v >> (8 * i)) & mask); }

// Exposure: three cleared registers, the shutter in 0x303B/0x303C, the
// frame length in 0x3038-0x303A, the line length in 0x3036/0x3037.
inline Rows Exposure(uint32_t shutter, uint32_t frame, uint16_t line) {
  // clang-format off
  return Held({{'S', 0x3008, 0}, {'S', 0x3009, 0}, {'S', 0x300A, 0}, {'S', 0x303B, Byte(shutter, 0)},
               {'S', 0x303C, Byte(shutter, 1)}, {'S', 0x3038, Byte(frame, 0)}, {'S', 0x3039, Byte(frame, 1)},
               {'S', 0x303A, Byte(frame, 2, 0x0F)}, {'S', 0x3036, Byte(line, 0)}, {'S', 0x3037, Byte(line, 1)}});
  // clang-format on
}

inline Rows Gain(uint16_t code) {
  return Held({{'S', 0x3042, Byte(code, 0)}, {'S', 0x3043, Byte(code, 1, 7)}, {'S', 0x3044, 0}});
}

inline Rows LineLength(uint16_t line) { return Held({{'S', 0x3036, Byte(line, 0)}, {'S', 0x3037, Byte(line, 1)}}); }

// The window list: the mode's 0x3006, fixed rows, the horizontal start X,
// the row start y / 2, the vertical offset V (16 bits), the row ends H + p
// and H + q, the mode's 0x3033; then the board's crop.
struct Window {
  uint16_t r3006, x, y, v, hp, hq, r3033, cropWidth4, height, cropX, cropY;
};
inline Rows WindowRows(const Window& w) {
  // clang-format off
  return Held({{'S', 0x3006, w.r3006}, {'S', 0x3007, 0x50}, {'S', 0x300B, 0x10}, {'S', 0x3058, Byte(w.x, 0)},
               {'S', 0x3059, Byte(w.x, 1, 0x1F)}, {'S', 0x305A, 0xF1}, {'S', 0x305B, 0x15},
               {'S', 0x300F, Byte(w.y >> 1, 0)}, {'S', 0x3010, Byte(w.y >> 9, 0, 0x0F)}, {'S', 0x3011, Byte(w.v, 0)},
               {'S', 0x3012, Byte(w.v, 1, 7)}, {'S', 0x302F, Byte(w.hp, 0)}, {'S', 0x3030, Byte(w.hp, 1, 0x1F)},
               {'S', 0x3031, Byte(w.hq, 0)}, {'S', 0x3032, Byte(w.hq, 1, 0x1F)}, {'S', 0x3033, w.r3033}},
              {{'B', 0x0800, w.cropWidth4}, {'B', 0x0900, w.height}, {'B', 0x0A00, w.cropX}, {'B', 0x0B00, w.cropY}});
  // clang-format on
}

inline Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The start-up at full resolution with 8-bit data at speed 2 on the USB 3
// row (line 1200): standby value 0x0A, the power-up records, the first start
// records, the end of standby, the second start records, the depth flag,
// the mode register and program, the full window (X 120, V (3694 - 3648) /
// 8 = 5, rows to 3664 and 3680), the speed forced again, the 10 ms exposure
// it re-applies (600 lines of a 3793-line frame), the processor set-up (on,
// gamma, Bayer 4, demosaic 1) and the frame switch.
inline Rows Start() {
  // clang-format off
  return Join({
      {{'S', 0x3000, 0x0A},
       {'S', 0x36C1, 0x02}, {'S', 0x36C2, 0xF0}, {'S', 0x36C3, 0x00}, {'S', 0x36F7, 0x02}, {'S', 0x36F8, 0xC0},
       {'K', 0, 0},
       {'S', 0x3003, 0x77}, {'S', 0x36AA, 0x00}, {'S', 0x320B, 0x00}, {'K', 0, 0},
       {'P', 0, 5}, {'S', 0x3000, 0}, {'P', 0, 20},
       {'S', 0x3001, 0x10}, {'S', 0x3105, 0x00}, {'S', 0x3107, 0x02}, {'S', 0x3047, 0x04}, {'K', 0, 0},
       {'B', 0x0200, 0}, {'B', 0x0400, 0}},
      Held({{'S', 0x3004, 0x04}, {'S', 0x3005, 0x03}, {'S', 0x3006, 0x10}, {'S', 0x3007, 0x00}, {'S', 0x3013, 0x00},
            {'S', 0x3014, 0x00}, {'S', 0x302F, 0x6E}, {'S', 0x3030, 0x0E}, {'S', 0x3031, 0x7E}, {'S', 0x3032, 0x0E},
            {'S', 0x3033, 0x10}}),
      WindowRows({0x30, 120, 0, 5, 3664, 3680, 0x10, 1360, 3648, 4, 16}),
      LineLength(1200),
      Exposure(3193, 3793, 1200),
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 1}, {'B', 0xEE00, 1}},
  });
  // clang-format on
}

// The still switch into the 3 x 3 mode (1824 x 1216): standby, the mode
// register and program, the window (V (1234 - 1216) / 8 = 2, rows to 1248
// and 1252), speed 2 (line 284), the exposure (2535 lines of a 4200-line
// frame), the release.
inline Rows IntoThirds() {
  // clang-format off
  return Join({
      {{'S', 0x3000, 1}, {'P', 0, 20}, {'B', 0x0400, 2}},
      Held({{'S', 0x3004, 0x1E}, {'S', 0x3005, 0x18}, {'S', 0x3006, 0x10}, {'S', 0x3007, 0x00}, {'S', 0x3013, 0x00},
            {'S', 0x3014, 0x00}, {'S', 0x302F, 0xD2}, {'S', 0x3030, 0x04}, {'S', 0x3031, 0xD6}, {'S', 0x3032, 0x04},
            {'S', 0x3033, 0x04}}),
      WindowRows({0x30, 120, 0, 2, 1248, 1252, 0x04, 456, 1216, 1, 4}),
      LineLength(284),
      Exposure(1665, 4200, 284),
      {{'P', 0, 25}, {'S', 0x3000, 0}, {'P', 0, 20}},
  });
  // clang-format on
}

}  // namespace vantrel::test::e3ispm19850
