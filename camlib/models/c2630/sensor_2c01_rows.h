// The rows of the 3664 x 2748 sensor of identifier 0x2C01 (16-bit registers
// and values) behind the C2630 bridge, whatever camera carries it: its clock
// list with the settle, its settings and the writes that end a start-up or
// a window. Data only.
#pragma once

#include "models/core/register_program.h"

namespace vantrel::sensor2c01 {

// clang-format off
// Streaming off, the clocks in the hold, their settle.
inline constexpr RegRow kClock[] = {
    {0x0100, 0x0000}, {0x0104, 0x0100}, {0x0300, 0x0004}, {0x0302, 0x0001}, {0x0308, 0x0008},
    {0x030A, 0x0001}, {0x0304, 0x0004}, {0x0306, 0x0020}, {0x0104, 0x0000}, Pause(30)};
inline constexpr RegRow kSettings[] = {
    {0x316C, 0x0429}, {0x3174, 0x8000}, {0x3E40, 0xDC05}, {0x3E42, 0x6E22}, {0x3E44, 0xDC22},
    {0x3E46, 0xFF00}, {0x3ED4, 0xF998}, {0x3ED6, 0x9789}, {0x3EDE, 0xE424}, {0x3EE0, 0xA43F},
    {0x3EE2, 0xA4B7}, {0x3EEC, 0x1C21}, {0x31AE, 0x0301}, {0x301A, 0x0010}, {0x3064, 0x0805},
    {0x301E, 0x00A8}};
inline constexpr RegRow kClosing[] = {{0x301D, 0x0100}, {0x301A, 0x50DC}};
// clang-format on

}  // namespace vantrel::sensor2c01
