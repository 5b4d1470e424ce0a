// MTR3CMOS02000KPA: the colour twin of MTR3CMOS02000KMA whose board ISP
// also sends RGB888 frames: board 0x1F01 switches the output, which triples
// the frame bytes and the line time. Its start program is known only by its
// length and its ends: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "models/group02/board_1616.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02000kpa {

// 97 records; the 95 between these are not known here.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x05, 0x55), Unknown(95), Page(0x19, 0x28, 0x01)};

// The ISP demosaics with method 1.
inline constexpr IoBoard74Desc kBoard = Board1616(kStartProgram, static_cast<uint16_t>(std::size(kStartProgram)), 1);

}  // namespace vantrel::group02::mtr3cmos02000kpa
