// What the C2630 family's sensors share on the board: the bytes of a wider
// value, and the 2630 chip's timing record and window group written through
// the board's protocol (board/c2630_board.h). Compiled once (c2630.cpp).
#pragma once

#include <cstdint>

#include "models/board/c2630_board.h"
#include "models/c2630/chip2630_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace c2630usb {
inline uint16_t High(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }
inline uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }

// The chip's timing record as 27 pairs on `bridge`; `masked`: the high bytes
// of the lengths and the first words cut to the bits the chip holds. A
// failed write ends the list.
void WriteTiming(C2630Protocol& bridge, const Timing2630& t, bool masked);
// The chip's window group alone on `bridge`: its mode, then the corner and
// size (9 pairs). A failed write ends the list.
void WriteChipWindow(C2630Protocol& bridge, uint32_t x, uint32_t y, uint16_t w, uint16_t h);
}  // namespace c2630usb

}  // namespace vantrel
