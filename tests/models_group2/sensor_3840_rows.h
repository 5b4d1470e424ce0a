// Rows shared by the cameras with the 3840 x 2160 monochrome sensor
// (SCMOS08290KMB and MTR3CMOS08290KMA), as their documentation gives them.
#pragma once

#include "support/board_rows.h"

namespace vantrel::test::sensor3840 {

// Programs A, B and C (C known by its first and last rows only), the full
// mode's records and its window: width + 24 = 3864, twice the height + 64 =
// 4384.
inline const sony::Rows kBringUpToFullWindow = {
    {'S', 0x3002, 1},    {'S', 0x3003, 1},    {'S', 0x3030, 0},    {'B', 0x0C00, 0}, {'K', 0, 0},
    {'S', 0x3008, 0x54}, {'S', 0x3009, 0},    {'S', 0x300A, 0x3B}, {'S', 0x300B, 0}, {'S', 0x3033, 8},
    {'S', 0x3115, 0},    {'S', 0x3116, 0x23}, {'S', 0x3118, 0xB4}, {'S', 0x3119, 0}, {'S', 0x311A, 0xFC},
    {'S', 0x311B, 0},    {'S', 0x311E, 0x23}, {'S', 0x4004, 0},    {'S', 0x4005, 6}, {'S', 0x400C, 1},
    {'S', 0x4074, 0},    {'K', 0, 0},         {'S', 0x32D4, 0x21}, {'U', 0, 0},      {'S', 0x4029, 0},
    {'K', 0, 0},         {'B', 0x0400, 0},    {'S', 0x301C, 4},    {'S', 0x3020, 0}, {'S', 0x3021, 0},
    {'S', 0x3022, 0},    {'S', 0x30D9, 6},    {'S', 0x30DA, 2},    {'S', 0x3031, 1}, {'S', 0x3032, 1},
    {'S', 0x3701, 3},    {'S', 0x4001, 3},    {'K', 0, 0},         {'S', 0x3040, 0}, {'S', 0x3041, 0},
    {'S', 0x3042, 0x18}, {'S', 0x3043, 0x0F}, {'S', 0x3044, 0},    {'S', 0x3045, 0}, {'S', 0x3046, 0x20},
    {'S', 0x3047, 0x11}, {'B', 0x0800, 960},  {'B', 0x0900, 2160}, {'B', 0x0A00, 4}, {'B', 0x0B00, 42},
    {'K', 0, 0}};

// Frame memory of the full frame at 8 bits: 8,298,496 bytes a frame, 60
// frames; 518,404 packets of 16.
inline const sony::Rows kDdrFull8 = {{'B', 0xB600, 60},     {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E},
                                     {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD}, {'B', 0x5A00, 0x400},
                                     {'B', 0x5C00, 0x1FA4}, {'B', 0x5E00, 0},      {'K', 0, 0}};

inline sony::Rows GainCode(uint16_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x3090, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3091, static_cast<uint16_t>((code >> 8) & 1)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

}  // namespace vantrel::test::sensor3840
