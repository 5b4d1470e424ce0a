// SCMOS12500KPA's writes written out from its documentation, in the notation
// of support/sony_transcripts.h: 'S' a sensor register (a record of
// target 0x0134 or a single I2C write), 'B' a board register, 'K' the end of
// one bulk list, 'R' the FIFO reset, 'P' a pause of at least `value` ms, 'U'
// rows the documentation leaves unknown (or writes of another operation).
#pragma once

#include "support/sony_transcripts.h"

namespace vantrel::test::scmos12500 {

using sony::Rows;

// The common program of 127 records: the first three and the last known.
#define SCMOS12500_COMMON_PROGRAM \
  {'S', 0x304E, 0x04}, {'S', 0x3050, 0x08}, {'S', 0x3148, 0x00}, {'U', 0, 0}, {'S', 0x4E3C, 0x07}, { 'K', 0, 0 }

// The start-up at resolution 0, 8 bits, outside trigger mode, on the USB 3.0
// row at speed 2 (line time 450): the full window of 3536 x 3536 lays out
// the frame memory as B = 12,507,392 bytes a frame, 39 frames, M =
// 487,788,288, Q = 781,460 packet words.
// clang-format off
inline const Rows kStart = {
    {'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 3},
    SCMOS12500_COMMON_PROGRAM,
    {'B', 0x0400, 0}, {'S', 0x3018, 4}, {'S', 0x301B, 0}, {'S', 0x3022, 1}, {'S', 0x3023, 1}, {'S', 0x3040, 3},
    {'S', 0x30A6, 0x0F}, {'K', 0, 0},
    // The window: left 0, width + 48 = 3584, top 0, height + 48 = 3584.
    {'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x00}, {'S', 0x303F, 0x0E}, {'S', 0x3044, 0},
    {'S', 0x3045, 0}, {'S', 0x3046, 0x00}, {'S', 0x3047, 0x0E}, {'B', 0x0800, 884}, {'B', 0x0900, 3536},
    {'B', 0x0A00, 4}, {'B', 0x0B00, 0x22}, {'K', 0, 0},
    // The speed forced again: the frame memory, then the line time.
    {'B', 0xB600, 39}, {'B', 0xB800, 0xD900}, {'B', 0xBA00, 0xBE}, {'B', 0xBC00, 0x0F00}, {'B', 0xBE00, 0x1D13},
    {'B', 0x5A00, 0x1400}, {'B', 0x5C00, 0x2FB2}, {'B', 0x5E00, 0}, {'K', 0, 0}, {'B', 0x0700, 450},
    // The exposure re-applied, then the common program again.
    {'U', 0, 0}, SCMOS12500_COMMON_PROGRAM,
    {'S', 0x3000, 1}, {'S', 0x3020, 0}, {'S', 0x3021, 0}, {'S', 0x3000, 0}, {'B', 0x0C00, 0}, {'K', 0, 0},
    {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}};
// clang-format on

#undef SCMOS12500_COMMON_PROGRAM

// Exposure at line time 450 and window height 3536 outside HDR (frame 3940):
// 100,000 us is 11,111 lines, so the frame grows to 11,119 and the shutter
// is 16; 9 us is one line, raised to 2, shutter 3938.
inline const Rows kExposure100ms = {{'B', 0x0500, 0}, {'B', 0x0600, 11119}, {'S', 0x3001, 1}, {'S', 0x3050, 16},
                                    {'S', 0x3051, 0}, {'S', 0x3052, 0},     {'S', 0x3001, 0}, {'K', 0, 0}};
// clang-format off
inline const Rows kExposure9us = {{'B', 0x0500, 0}, {'B', 0x0600, 3940}, {'S', 0x3001, 1}, {'S', 0x3050, 0x62},
                                  {'S', 0x3051, 0x0F}, {'S', 0x3052, 0}, {'S', 0x3001, 0}, {'K', 0, 0}};
// clang-format on

// Gain codes in 0.3 dB steps: 100 % in LCG is 0, 15000 % 145; in HCG the
// gain counts 1.67 times: 15000 % is 159, 100 % is 14.
inline Rows Gain(uint16_t code) {
  // clang-format off
  return {{'S', 0x3001, 1}, {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3071, static_cast<uint16_t>((code >> 8) & 7)}, {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
}

// Black level 255 on 8-bit output: 255 << 2 = 0x3FC to the board, 0xFC and 3
// to the sensor.
inline const Rows kBlack255 = {{'B', 0x1F10, 0x3FC}, {'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}};

inline const Rows kTrigger3 = {{'B', 0x0100, 0}, {'B', 0x0100, 3}};
inline const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};
inline const Rows kStop = {{'B', 0x0100, 0}, {'S', 0x3000, 1}};

// The trigger-mode switch into trigger mode: frames halted, the frame
// memory flushed, then a FIFO reset 20 ms later.
// clang-format off
inline const Rows kIntoTriggerMode = {{'B', 0x0100, 0}, {'B', 0x0100, 0}, {'B', 0xB200, 1}, {'P', 0, 1},
                                      {'R', 0, 0},      {'P', 0, 30},     {'B', 0xB200, 0}, {'P', 0, 21},
                                      {'R', 0, 0}};
// clang-format on

// The conversion-gain register sets, each one bulk list.
// clang-format off
inline const Rows kHdrTable = {
    {'S', 0x3030, 0x02}, {'S', 0x301A, 0x08}, {'S', 0x304C, 0x3E}, {'S', 0x304D, 0x00}, {'S', 0x304E, 0x04},
    {'S', 0x3A76, 0x4F}, {'S', 0x3A77, 0x01}, {'S', 0x3C44, 0x05}, {'S', 0x4498, 0x50}, {'S', 0x449A, 0x4D},
    {'S', 0x449C, 0x4D}, {'S', 0x449E, 0x48}, {'S', 0x44A8, 0x4D}, {'S', 0x44AA, 0x4D}, {'S', 0x44AC, 0x4D},
    {'S', 0x44AE, 0x48}, {'S', 0x44B0, 0x3C}, {'S', 0x44B8, 0x47}, {'S', 0x44BA, 0x47}, {'S', 0x44BC, 0x47},
    {'S', 0x44BE, 0x3D}, {'S', 0x44C0, 0x3D}, {'S', 0x4569, 0x00}, {'S', 0x456A, 0x00}, {'S', 0x456B, 0x04},
    {'S', 0x456C, 0x04}, {'S', 0x456D, 0x04}, {'S', 0x456E, 0x04}, {'S', 0x456F, 0x04}, {'S', 0x4570, 0x04},
    {'K', 0, 0}, {'U', 0, 0}, {'B', 0x0C00, 2}};
// clang-format on
// clang-format off
inline const Rows kLinearTableHcg = {
    {'S', 0x301A, 0x00}, {'S', 0x304C, 0x00}, {'S', 0x304D, 0x00}, {'S', 0x3A76, 0xB5}, {'S', 0x3A77, 0x00},
    {'S', 0x3C44, 0x06}, {'S', 0x4498, 0x4C}, {'S', 0x449A, 0x4B}, {'S', 0x449C, 0x4B}, {'S', 0x449E, 0x49},
    {'S', 0x44A8, 0x4B}, {'S', 0x44AA, 0x4B}, {'S', 0x44AC, 0x4B}, {'S', 0x44AE, 0x46}, {'S', 0x44B0, 0x33},
    {'S', 0x44B8, 0x42}, {'S', 0x44BA, 0x42}, {'S', 0x44BC, 0x42}, {'S', 0x44BE, 0x42}, {'S', 0x44C0, 0x33},
    {'S', 0x4569, 0x01}, {'S', 0x456A, 0x01}, {'S', 0x456B, 0x06}, {'S', 0x456C, 0x06}, {'S', 0x456D, 0x06},
    {'S', 0x456E, 0x06}, {'S', 0x456F, 0x06}, {'S', 0x4570, 0x06}, {'K', 0, 0}, {'U', 0, 0}, {'B', 0x0C00, 0},
    {'S', 0x3030, 1}};
// clang-format on

}  // namespace vantrel::test::scmos12500
