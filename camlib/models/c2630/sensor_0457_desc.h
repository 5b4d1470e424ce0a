// The colour 2592 x 1944 sensor of identifier 0x0457 behind the 2630 chip:
// what every camera on it writes alike (its reset, clocks and streaming on)
// and how its identifier is awaited. Data only.
#pragma once

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel::sensor0457 {

inline constexpr RegRow kReset[] = {{0x0103, 0x0001}, Pause(100)};
inline constexpr RegRow kClock[] = {{0x0300, 0x0005}, {0x0302, 0x0001}, {0x0304, 0x0303},
                                    {0x0306, 0x785D}, {0x0308, 0x000A}, {0x030A, 0x0001}};
inline constexpr RegRow kStreaming[] = {{0x301A, 0x021C}};
// The identifier 0x0457 in register 0x0000, 100 ms before each read, given
// up once more than 2000 ms have passed.
inline constexpr ChipIdWait kChipWait = {0x0000, 0x0457, 0xFFFF, 100, 0, 2001, false};
// Lines of the pixel clock, in MHz.
inline constexpr double kClockMHz = 191.325;

}  // namespace vantrel::sensor0457
