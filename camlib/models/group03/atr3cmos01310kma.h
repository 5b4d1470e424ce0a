// The frame memory of ATR3CMOS01310KMA's cooled board, which the later
// cooled boards (ATR3CMOS08290KMB) program the same way: the slots the
// 512,000,000 bytes hold at the frame's size in one bulk list, then the
// packets a row takes (whole 1024-byte packets and the rest in 16-byte
// units) and the packets of a frame as single writes.
#pragma once

#include <cstdint>

#include "models/common/register_program.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel::atr3cmos01310kma {

// A row of w pixels (two bytes a pixel at high bit depth) in packets:
// `layout` = rest << 8 | whole packets, `count` the packets of h rows (a
// started packet counts).
struct RowPackets {
  uint16_t layout, count;
};
constexpr RowPackets PacketsOf(uint32_t w, uint32_t h, bool high) {
  const uint32_t whole = high ? (w >> 9) & 0x7F : (w >> 10) & 0x3F;
  const uint32_t rest = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
  return {static_cast<uint16_t>(rest << 8 | whole), static_cast<uint16_t>(h * (rest ? whole + 1 : whole))};
}

// The frame memory for w x h frames: the slot count kept in `slots` and
// sent (0 in real-time mode), the slot and memory sizes, then the packet
// layout; the last write's result.
inline HRESULT WriteDdrFrame(CSonyCmos& cam, uint32_t w, uint32_t h, bool high, bool realtime, uint16_t& slots) {
  const DdrLayout d = DdrLayoutOf(w, h, high);
  slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  const RowList<5> rows(RegRow{0xB600, static_cast<uint16_t>(realtime ? 0 : d.slots)},
                        RegRow{0xB800, static_cast<uint16_t>(d.slotBytes & 0xFFF8)},
                        RegRow{0xBA00, static_cast<uint16_t>(d.slotBytes >> 16)},
                        RegRow{0xBC00, static_cast<uint16_t>(all & 0xFFFF)},
                        RegRow{0xBE00, static_cast<uint16_t>(all >> 16)});
  SendBulkRows(cam, rows);
  const RowPackets p = PacketsOf(w, h, high);
  cam.bWriteReg(0x5A00, p.layout);
  return cam.bWriteReg(0x5C00, p.count);
}

}  // namespace vantrel::atr3cmos01310kma
