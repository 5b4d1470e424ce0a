// The frames of the CMOS boards that count the frames they let out
// (models/boards/frame_count_board.h) and of the other CMOS boards that send
// their samples the same way: a sample wider than 8 bits comes with its top
// nibble first (a 12-bit sample v sent as v << 4). The generic camera's CMOS
// board reads the frame; the sensors of these boards have it unpacked here,
// around the read.
#pragma once

#include <cstdint>

#include "device/front_buffer.h"

namespace vantrel {

// The frame's 12-bit samples sent high bits first (pl::Unpack12Msb) as
// 16-bit words: the device's region (the normalised one the board sends)
// or the whole width x height; an 8-bit frame stays as it is.
void Unpack12MsbFrame(FrontBuffer* frame, uint32_t width, uint32_t height);

}  // namespace vantrel
