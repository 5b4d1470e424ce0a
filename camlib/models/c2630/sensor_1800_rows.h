// The rows of the 2592 x 1944 sensor of 8-bit addresses and 16-bit values
// whose identifier's high byte is 0x18, behind the C2630 bridge, whatever
// camera carries it: its start-up list (reset, the clock at x64 and its
// settle) and the write that ends a window change or a still switch. Data
// only.
#pragma once

#include "models/core/register_program.h"

namespace vantrel::sensor1800 {

// clang-format off
// Reset (10 ms), 50 ms, then the clock at x64 and its settle.
inline constexpr RegRow kStartup[] = {
    {0x0D, 0x0001}, Pause(10), {0x0D, 0x0000}, Pause(50), {0x0A, 0x8000}, {0x10, 0x0051}, {0x11, 0x4001},
    {0x12, 0x0007}, Pause(30), {0x10, 0x0053}, Pause(10), {0x49, 0x0000}, {0x20, 0x4040}};
// After the gain of a window change or a still switch.
inline constexpr RegRow kClosing[] = {{0x0B, 0x0001}};
// clang-format on

}  // namespace vantrel::sensor1800
