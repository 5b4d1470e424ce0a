// What the transcripts of the two cameras on the 4496 x 4496 sensor
// (MTR3CMOS20210KMA and MTR3CMOS20210KPA) share: the sensor's three fixed
// programs of the start-up, the frame memory of 8-bit frames, and the line length written held with the
// sensor's timing pair.
#pragma once

#include "io_board_7425_rows.h"

namespace vantrel::test {
namespace sensor4496 {

inline const sony::Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);

// The three fixed programs, the second as far as it is known.
// clang-format off
inline const sony::Rows kPrograms = {
    Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x17), Br(0x0219, 0x03), Br(0x021B, 0x2A),
    Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01), Br(0x0420, 0x80), Br(0x0421, 0x05),
    Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80), Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90),
    board7425::kBulk,
    Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x023C, 0x01), Br(0x0433, 0x50), Br(0x04AC, 0x4B), Br(0x1AAC, 0x85),
    Br(0x1AB4, 0x83), Br(0x1AB8, 0x84), Br(0x1ABC, 0x85), board7425::kBulk,
    Br(0x02DC, 0x00), Br(0x0400, 0x15), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043C, 0x19), Br(0x043D, 0x00),
    Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10),
    Br(0x07B5, 0x00), Br(0x080D, 0x04), Br(0x0B04, 0x00), board7425::kBulk,
};
// clang-format on

// The full resolution's mode list.
inline const sony::Rows kFullMode = {
    Br(0x023C, 0x01), Br(0x02D0, 0xA0), Br(0x02D1, 0x15), Br(0x02D2, 0xA0), Br(0x02D3, 0x11), Br(0x02E2, 0x02),
    Br(0x02E3, 0x06), Br(0x02E5, 0x02), Br(0x02E6, 0x08), Br(0x043E, 0x33), Br(0x0721, 0x91), Br(0x0722, 0xB1),
    Br(0x0746, 0x64), {'B', 0x0400, 0}, {'B', 0x0D00, 0}, {'B', 0x0E00, 0}, board7425::kBulk,
};

// The frame memory for 8-bit frames of w x h: its slots, then whole
// 1024-byte packets a row and the rest in 16-byte units.
inline sony::Rows FrameMemory8(uint32_t w, uint32_t h) {
  const uint32_t r = (w >> 4) & 0x3F, p = (w >> 10) & 0x3F;
  sony::Rows rows = board7425::FrameSlots8(w, h);
  rows.push_back({'B', 0x5A00, static_cast<uint16_t>(r << 8 | p)});
  rows.push_back({'B', 0x5C00, static_cast<uint16_t>(h * (r ? p + 1 : p))});
  return rows;
}

// The line length and the sensor's timing pair (h, l), in one list.
inline sony::Rows LineRows(uint16_t line, uint8_t h, uint8_t l) {
  // clang-format off
  return {kHold,            Br(0x02D8, line & 0xFF), Br(0x02D9, line >> 8), kRelease,      Br(0x084C, 0x73),
          Br(0x084E, l),    Br(0x084F, h),           Br(0x0874, 0x73),      Br(0x0876, l), Br(0x0877, h),
          Br(0x089C, 0x73), Br(0x089E, l),           Br(0x089F, h),         board7425::kBulk};
  // clang-format on
}

}  // namespace sensor4496
}  // namespace vantrel::test
