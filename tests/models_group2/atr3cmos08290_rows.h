// The writes that ATR3CMOS08290KMA and ATR3CMOS08290KPA share, as their
// documentation gives them: the exposure, the gain code, the line time, the
// full frame's memory and window, the conversion-gain programs and a
// trigger-mode change.
#pragma once

#include "support/board_rows.h"

namespace vantrel::test::atr3cmos08290 {

using sony::Rows;

inline Rows Exposure(uint32_t frame, uint32_t shutter) {
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>((shutter >> 8) & 0xFF)},
          {'S', 0x3052, static_cast<uint16_t>((shutter >> 16) & 0x0F)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

inline Rows GainCode(uint16_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x306D, static_cast<uint16_t>((code >> 8) & 7)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

// Line time T in the sensor (single writes, held) and on the board.
inline Rows LineTime(uint16_t t) {
  return {{'S', 0x3001, 1},
          {'S', 0x302C, static_cast<uint16_t>(t & 0xFF)},
          {'S', 0x302D, static_cast<uint16_t>(t >> 8)},
          {'B', 0x0700, t},
          {'S', 0x3001, 0}};
}

// Frame memory of the full frame: 8 bits (8,298,496 bytes, 60 frames,
// 518,404 blocks), and 16 bits (16,592,896 bytes, 29 frames) whose block
// count grows by 4 with a GPS unit's longer trailer.
inline const Rows kDdrFull8 = {{'B', 0xB600, 60},     {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E},
                               {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD}, {'B', 0x5A00, 0x0400},
                               {'B', 0x5C00, 0x1FA4}, {'B', 0x5E00, 0},      {'K', 0, 0}};
inline Rows DdrFull16(bool gps) {
  const uint16_t blocksLow = gps ? 0x0800 : 0x0400;
  return {{'B', 0xB600, 29},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0xFD},
          {'B', 0xBC00, 0x7000}, {'B', 0xBE00, 0x1CAE}, {'B', 0x5A00, blocksLow},
          {'B', 0x5C00, 16200},  {'B', 0x5E00, 0},      {'K', 0, 0}};
}

inline const Rows kFullWindow = {{'S', 0x303C, 0},   {'S', 0x303D, 0},    {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F},
                                 {'S', 0x3044, 0},   {'S', 0x3045, 0},    {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08},
                                 {'B', 0x0800, 960}, {'B', 0x0900, 2160}, {'B', 0x0A00, 0x0B}, {'B', 0x0B00, 0x1E},
                                 {'K', 0, 0}};

// The conversion-gain programs: low or high gain, and HDR.
inline const Rows kLinear = {{'S', 0x301A, 0x00}, {'S', 0x3069, 0x00}, {'S', 0x306A, 0x00}, {'S', 0x3074, 0x64},
                             {'S', 0x3081, 0x00}, {'S', 0x3930, 0x0C}, {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39},
                             {'S', 0x3A4D, 0x01}, {'S', 0x3A50, 0x48}, {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10},
                             {'S', 0x4231, 0x08}, {'S', 0x4940, 0x23}, {'K', 0, 0}};
inline const Rows kHdr = {
    {'S', 0x301A, 0x10}, {'S', 0x301C, 0x00}, {'S', 0x3024, 0x00}, {'S', 0x3069, 0x02}, {'S', 0x306A, 0x00},
    {'S', 0x3074, 0x63}, {'S', 0x3081, 0x00}, {'S', 0x36EF, 0x00}, {'S', 0x3930, 0xE6}, {'S', 0x3931, 0x00},
    {'S', 0x3A4C, 0x61}, {'S', 0x3A4D, 0x02}, {'S', 0x3A50, 0x70}, {'S', 0x3A51, 0x02}, {'S', 0x3E10, 0x17},
    {'S', 0x4231, 0x08}, {'S', 0x4940, 0x41}, {'S', 0x36D0, 0x00}, {'S', 0x36D1, 0x08}, {'S', 0x36D4, 0x00},
    {'S', 0x36D5, 0x07}, {'S', 0x36E2, 0x05}, {'S', 0x493C, 0x41}, {'S', 0x4940, 0x41}, {'S', 0x308C, 0x04},
    {'S', 0x308D, 0x02}, {'S', 0x3931, 0x00}, {'S', 0x30DC, 0x0A}, {'S', 0x30DD, 0x00}, {'K', 0, 0}};

// A trigger-mode change: the trigger, then the frame memory flushed and the
// FIFO reset once more.
inline Rows TriggerModeChange(uint16_t output) {
  return Join({TriggerFrames(output),
               {{'P', 0, 20},
                {'B', 0xB200, 1},
                {'P', 0, 1},
                {'R', 0, 0},
                {'P', 0, 30},
                {'B', 0xB200, 0},
                {'P', 0, 1},
                {'R', 0, 0}}});
}

}  // namespace vantrel::test::atr3cmos08290
