// E3ISPM08290KPA's and SCMOS08290KMA's writes written out from their
// documentation, in the notation of support/sony_transcripts.h:
// 'S' a sensor register (a record of target 0x0134 or a single I2C write),
// 'B' a board register, 'K' the end of one bulk list, 'P' a pause of at
// least `value` ms, 'U' rows the documentation leaves unknown (or writes of
// another operation).
#pragma once

#include "support/sony_transcripts.h"

namespace vantrel::test::sensor3840 {

using sony::Rows;

// The readout registers of the full mode, then of the binned mode.
#define SENSOR3840_FULL_MODE(a4, a6)                                                                           \
  {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03},     \
      {'S', 0x30A4, a4}, {'S', 0x30A6, a6}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C}, {'S', 0x3931, 0x01},     \
      {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48}, {'S', 0x3A51, 0x01}, \
      {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {                                         \
    'S', 0x4940, 0x23                                                                                          \
  }
#define SENSOR3840_BINNED_MODE(a4, a6)                                                                         \
  {'S', 0x3018, 0x10}, {'S', 0x301B, 0x01}, {'S', 0x3022, 0x00}, {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03},     \
      {'S', 0x30A4, a4}, {'S', 0x30A6, a6}, {'S', 0x30D5, 0x02}, {'S', 0x3930, 0x66}, {'S', 0x3931, 0x00},     \
      {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48}, {'S', 0x3A51, 0x01}, \
      {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x18}, {'S', 0x493C, 0x23}, {                                         \
    'S', 0x4940, 0x23                                                                                          \
  }

// E3ISPM08290KPA's start-up at full resolution with 8-bit data at speed 2
// on its USB 3 row (line 1100): clock select, the initial program (first
// four and last two records known), the depth flag, the mode program with
// the board's mode record, the full window (x 0, width + 48 = 3888, y 0,
// height + 48 = 2208), the speed forced again, the exposure it re-applies,
// the release pair, the processor set-up (on, gamma, Bayer 4, demosaic 4)
// and the frame switch.
// clang-format off
inline const Rows kKpaStart = {
    {'S', 0x3014, 0}, {'S', 0x3015, 2}, {'K', 0, 0},
    {'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 1}, {'S', 0x3480, 1}, {'U', 0, 0},
    {'S', 0x5224, 0x87}, {'S', 0x5226, 0x82}, {'K', 0, 0},
    {'B', 0x0200, 0},
    SENSOR3840_FULL_MODE(0xA0, 0x0F), {'B', 0x0400, 0}, {'K', 0, 0},
    {'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F}, {'S', 0x3044, 0},
    {'S', 0x3045, 0}, {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08}, {'B', 0x0800, 960}, {'B', 0x0900, 2160},
    {'B', 0x0A00, 8}, {'B', 0x0B00, 19}, {'K', 0, 0},
    {'S', 0x3001, 1}, {'S', 0x302C, 0x4C}, {'S', 0x302D, 0x04}, {'S', 0x3001, 0}, {'K', 0, 0},
    {'U', 0, 0},
    {'S', 0x3000, 0}, {'S', 0x3002, 0}, {'K', 0, 0},
    {'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 4}, {'B', 0xEE00, 1}};
// clang-format on

// The still switch into the binned mode: standby pair, the binned mode
// program, its window (board only: 1920 / 4, 1080, (0 + 4) / 4, 0 + 9), the
// speed and exposure, the release pair.
// clang-format off
inline const Rows kKpaIntoBinned = {
    {'S', 0x3002, 1}, {'S', 0x3000, 1}, {'K', 0, 0},
    SENSOR3840_BINNED_MODE(0xA0, 0x0F), {'B', 0x0400, 1}, {'K', 0, 0},
    {'B', 0x0800, 480}, {'B', 0x0900, 1080}, {'B', 0x0A00, 1}, {'B', 0x0B00, 9}, {'K', 0, 0},
    {'U', 0, 0},
    {'S', 0x3000, 0}, {'S', 0x3002, 0}, {'K', 0, 0}};
// clang-format on

inline const Rows kKpaStop = {{'S', 0x3002, 1}, {'S', 0x3000, 1}, {'K', 0, 0}};

// SCMOS08290KMA's start-up at full resolution with 8-bit data at speed 4
// on its USB 3 row (line 730): clock select, the initial list (first five
// and last two pairs known), the depth flag, the start pair, the bin flag,
// the mode list with its own 0x30A4 and 0x30A6, the full window, the speed
// forced again, the exposure, the end of the bring-up and the frame switch.
// clang-format off
inline const Rows kKmaStart = {
    {'S', 0x3014, 0}, {'S', 0x3015, 3},
    {'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 1}, {'S', 0x3480, 1}, {'S', 0x3A52, 0x14}, {'U', 0, 0},
    {'S', 0x5224, 0x87}, {'S', 0x5226, 0x82},
    {'B', 0x0200, 0}, {'S', 0x3020, 1}, {'B', 0x2000, 0},
    SENSOR3840_FULL_MODE(0xAA, 0x00),
    {'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F}, {'S', 0x3044, 0},
    {'S', 0x3045, 0}, {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08},
    {'B', 0xA200, 960}, {'B', 0xA400, 2160}, {'B', 0xA600, 11}, {'B', 0xA800, 34},
    {'S', 0x3001, 1}, {'S', 0x302C, 0xDA}, {'S', 0x302D, 0x02}, {'S', 0x3001, 0},
    {'U', 0, 0},
    {'S', 0x3000, 0}, {'P', 0, 20}, {'S', 0x3002, 0}, {'B', 0xEE00, 1}};
// clang-format on

// The still switch into the binned mode: standby list, bin flag, binned
// mode list, its window on the board ((0 + 4) / 4, 0 + 18), the speed and
// exposure (10 ms, the camera's default), the release list.
// clang-format off
inline const Rows kKmaIntoBinned = {
    {'S', 0x3002, 1}, {'S', 0x3000, 1}, {'P', 0, 20}, {'B', 0x2000, 1},
    SENSOR3840_BINNED_MODE(0xAA, 0x00),
    {'B', 0xA200, 480}, {'B', 0xA400, 1080}, {'B', 0xA600, 1}, {'B', 0xA800, 18},
    // Speed 4 binned: line 546; the exposure of 10 ms again: 1360 lines of
    // the 2250-line frame.
    {'S', 0x3001, 1}, {'S', 0x302C, 0x22}, {'S', 0x302D, 0x02}, {'S', 0x3001, 0},
    {'S', 0x3001, 1}, {'S', 0x3050, 0x7A}, {'S', 0x3051, 0x03}, {'S', 0x3052, 0}, {'S', 0x3028, 0xCA},
    {'S', 0x3029, 0x08}, {'S', 0x302A, 0}, {'S', 0x302C, 0x22}, {'S', 0x302D, 0x02}, {'S', 0x3001, 0},
    {'P', 0, 25}, {'S', 0x3000, 0}, {'P', 0, 20}, {'S', 0x3002, 0}};
// clang-format on

inline const Rows kKmaStop = {{'S', 0x3002, 1}, {'S', 0x3000, 1}};

#undef SENSOR3840_FULL_MODE
#undef SENSOR3840_BINNED_MODE

// A held list of sensor rows: 0x3001 = 1, the rows, 0x3001 = 0, and with
// `bulk` the end of its bulk request.
inline Rows Held(const Rows& rows, bool bulk) {
  Rows out{{'S', 0x3001, 1}};
  out.insert(out.end(), rows.begin(), rows.end());
  out.push_back({'S', 0x3001, 0});
  if (bulk) out.push_back({'K', 0, 0});
  return out;
}

// The exposure's held rows: shutter 0x3050-0x3052, frame length
// 0x3028-0x302A, line length 0x302C/0x302D, each low byte first.
inline Rows Exposure(uint32_t shutter, uint32_t frame, uint16_t line, bool bulk) {
  const auto b = [](uint32_t v, int i, uint16_t mask = 0xFF) { return static_cast<uint16_t>((v >> (8 * i)) & mask); };
  // clang-format off
  return Held({{'S', 0x3050, b(shutter, 0)}, {'S', 0x3051, b(shutter, 1)}, {'S', 0x3052, b(shutter, 2, 0x0F)},
               {'S', 0x3028, b(frame, 0)}, {'S', 0x3029, b(frame, 1)}, {'S', 0x302A, b(frame, 2, 0x0F)},
               {'S', 0x302C, b(line, 0)}, {'S', 0x302D, b(line, 1)}},
              bulk);
  // clang-format on
}

inline Rows Gain(uint16_t code, bool bulk) {
  return Held({{'S', 0x306C, static_cast<uint16_t>(code & 0xFF)}, {'S', 0x306D, static_cast<uint16_t>(code >> 8)}},
              bulk);
}

inline Rows LineLength(uint16_t line, bool bulk) {
  return Held({{'S', 0x302C, static_cast<uint16_t>(line & 0xFF)}, {'S', 0x302D, static_cast<uint16_t>(line >> 8)}},
              bulk);
}

}  // namespace vantrel::test::sensor3840
