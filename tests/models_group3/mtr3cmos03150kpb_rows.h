// Rows of MTR3CMOS03150KPB's transcripts that its tables and its
// hand-written tests share, as data: the sensor's hold, its trigger switch
// and the frame memory of a window.
#pragma once

#include <cstdint>

#include "models_group3/bridge_row_kinds.h"

namespace vantrel::test::mtr3cmos03150kpb_rows {

using namespace bridge3;  // NOLINT: the shared rows

constexpr sony::Row kHold = Sen(0x02F8, 1), kRelease = Sen(0x02F8, 0);
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// The sensor in standby while its trigger register takes `m`, the board's
// trigger mode, then the sensor's release after the board's pause.
inline sony::Rows SensorTrigger(uint8_t m) {
  return {Sen(0x0200, 1), Sen(0x0210, 1), kHold, Sen(0x0600, m ? 0x0A : 0x00), kRelease, Sen(0x0200, 0),
          Brd(0xEC00, m), Sen(0x0210, 0), kBulk};
}

// The frame memory of a w x h window at 8 bits, and the frame's packets.
inline sony::Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t bytes = w * h + 4096, slots = 512000000 / bytes - 1, all = slots * bytes, units = w * h / 16 + 4;
  // clang-format off
  return {Brd(0xB600, static_cast<uint16_t>(slots)), Brd(0xB800, Lo(bytes & 0xFFF8)), Brd(0xBA00, Hi(bytes)),
          Brd(0xBC00, Lo(all)), Brd(0xBE00, Hi(all)), kBulk, Brd(0x5A00, static_cast<uint16_t>((units % 64) << 8)),
          Brd(0x5C00, static_cast<uint16_t>(units / 64))};
  // clang-format on
}

}  // namespace vantrel::test::mtr3cmos03150kpb_rows
