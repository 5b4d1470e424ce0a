// The 2448 x 2048 board-timed sensor of MTR3CMOS05000KMA and
// MTR3CMOS05000KPA (chip 0x250A in board register 0xFFFF, read at once and
// every 30 ms): the lists of their start-up, the board's crop in units of 8;
// with the later board's camera, the clock rows, the window rule and the
// frame of 1070 lines in the reduced mode.
// Description data only; the cameras are the first-generation Sony boards'
// family camera.
#pragma once

#include "models/common/board_timed_bridge.h"

namespace vantrel::sensor2448timed {

using namespace boardtimed;

// The clock rows (list A).
inline constexpr RegRow kClocks[] = {Br(2, 0x89, 0x16), Br(2, 0x8A, 0x00), Br(2, 0x8B, 0x16), Br(2, 0x8C, 0x00)};
// The set-up (list B): 186 writes in address order; those known here are
// the first four, the four the later board changes or leaves out, and the
// last three; the others are never sent.
inline constexpr RegRow kSetup[] = {
    Br(2, 0x01, 0xC0),    Br(0x0F, 0x02, 0x6E), Br(0x0F, 0x04, 0xE3), Br(0x10, 0x04, 0x9D), Unknown(40),
    Br(0x0F, 0x36, 0x10), Br(0x0F, 0x3A, 0x11), Br(0x0F, 0x47, 0x3F), Br(2, 0x79, 0x08),    Unknown(135),
    Br(0x0F, 0xE6, 0xAE), Br(0x0F, 0xE7, 0x01), Br(3, 0xEA, 0x00),
};
static_assert(ProgramRows(kSetup) == 186, "the set-up's writes");
// The outputs (list C); the colour model's with 2:0x1B = 0x01 after 2:0x19.
inline constexpr RegRow kOutputs[] = {
    Br(2, 0x05, 0x10), Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01), Br(2, 0x19, 0x00), Br(2, 0x1C, 0x10), Br(2, 0x9E, 0x0A),
    Br(2, 0xA0, 0x08), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E),
};
inline constexpr RegRow kColourOutputs[] = {
    Br(2, 0x05, 0x10), Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01), Br(2, 0x19, 0x00), Br(2, 0x1B, 0x01),
    Br(2, 0x1C, 0x10), Br(2, 0x9E, 0x0A), Br(2, 0xA0, 0x08), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00),
    Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E),
};

// The frame 1070 lines in the reduced mode.
inline constexpr uint32_t kFrameLines[] = {0, 1070};

inline constexpr BoardChipCheck kOpen = ChipOpen(0xFFFF, 0x250A, IdRhythm::kReadAtOnce, OpenFollowUp::kNone);
inline constexpr RoiRule kRoi = {8, 4, 1u, 2448, 2048, 272, 64, false};
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, kFullWindow<3, 1, 16>),
    FieldWrite(ProgramEnd::kStops, kReducedWindow<3, 8, 14>),
};

}  // namespace vantrel::sensor2448timed
