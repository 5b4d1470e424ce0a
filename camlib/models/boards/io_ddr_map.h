// The registers of the I/O-line board of chip 0x1291 with frame memory
// that carries the cooled 2992 x 3000 and 6224 x 4168 sensors, beyond the
// I/O-line board's (io_board.h) and the frame gate's (board27_map.h): the
// trigger count's high word, the line's mode and the sample width at full
// resolution, the long exposure's gate and switch, and a sequencer entry's
// exposure clocks (bits 32-47, 16-31, 0-15), shutter and frame (high, low
// word). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ioddr {

constexpr uint16_t kCountHigh = 0xEC0E;
constexpr uint16_t kLineMode = 0x1A00, kFullSampleWidth = 0x1F02;
constexpr uint16_t kLongGate = 0x1F03, kLongSwitch = 0xEC69;
constexpr uint16_t kEntryClocks[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kEntryShutter = 0xEC48, kEntryFrameHigh = 0xEC49, kEntryFrameLow = 0xEC4A;

}  // namespace vantrel::ioddr
