// MTR3CMOS02000KMA: a monochrome 1616 x 1240 sensor (chip 0x432A) on the
// 74.0371 MHz I/O-line board the ITCMOS cameras use: a line time that
// follows the bandwidth, a precise frame rate, a conversion-gain switch, an
// exposure sequencer and strobe delays derived from each exposure. The
// sensor's horizontal axis runs from the right. Its start program is known
// only by its length and some rows: the camera runs against the simulator
// only.
#pragma once

#include <iterator>

#include "models/group02/board_1616.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02000kma {

// 97 records; the 86 between these are not known here.
inline constexpr RegRow kStartProgram[] = {
    Page(2, 0x05, 0x55), Page(2, 0x10, 0x81),    Page(2, 0x11, 0x0E),    Page(2, 0x12, 0x20),
    Page(2, 0x13, 0x07), Page(2, 0x14, 0x49),    Page(2, 0x15, 0x3B),    Page(2, 0x3C, 0x09),
    Unknown(86),         Page(0x18, 0x46, 0x6F), Page(0x18, 0x64, 0x5F), Page(0x19, 0x28, 0x01),
};

inline constexpr IoBoard74Desc kBoard = Board1616(kStartProgram, static_cast<uint16_t>(std::size(kStartProgram)), 0);

}  // namespace vantrel::group02::mtr3cmos02000kma
