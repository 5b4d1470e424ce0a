// The cameras of the CMOS sensors with 16-bit registers in the 0x3000 range
// that hold their window and a line length of half the exposure's line
// (the 2048 x 1534 and 1920 x 1080 sensors): the speed changes the sensor's
// clock multiplier with the stream held, and the exposure counts lines of
// twice the sensor's line length in 64 bits, doubling the line while the
// count passes 16 bits. A camera is a description: its start-up rows, its
// windows (the last row by link), whether a board of revision 3 on sends a
// byte after each frame, the rows its frames carry beyond the resolution's.
// The sensor that runs it on the CMOS board is common/half_line_camera.cpp's.
#pragma once

#include <cstdint>

#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace halfline {

// Sensor registers.
inline constexpr uint16_t kControl = 0x301A, kMultiplier = 0x3030, kLineLength = 0x300C, kLines = 0x3012;
inline constexpr uint16_t kGain = 0x3060;
// The control word: the stream held while the clock changes, running again,
// streaming a new window, standing by.
inline constexpr uint16_t kHeld = 0x10D8, kRunning = 0x10DC, kWindowed = 0x10DE, kStandby = 0x10C8;
inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;

// Clocks a microsecond and the multiplier of speeds 0 to 2.
inline constexpr uint32_t kClocks[3] = {80, 90, 98};
inline constexpr uint16_t kMultipliers[3] = {120, 135, 147};
// Twice the line length before the first window.
inline constexpr uint32_t kStartLine = 2300;

// A resolution's window: the odd increment, the columns, the rows (the last
// by link), the frame length.
struct Window {
  uint16_t increment, x0, x1, y0, y1Fast, y1Usb2, frame;
};

// The gain code of each band of percents (its top the last percent it
// holds), the top code past the last.
inline constexpr GainCodeBand kGainBands[] = {{103, 6},  {107, 7},  {112, 8},  {117, 9},  {122, 10}, {129, 11},
                                              {136, 12}, {143, 13}, {152, 14}, {161, 15}, {172, 16}, {185, 18},
                                              {199, 20}, {216, 22}, {235, 24}, {259, 26}, {288, 28}};
inline constexpr uint16_t kTopGain = 30;

inline uint16_t GainCode(uint16_t percent) { return BandedGainCode(percent, kGainBands, kTopGain); }

struct Description {
  RowTable start;
  Window windows[2];  // by resolution
  bool extraByte;     // boards of revision 3 on send a byte after each frame
  // Rows a frame of `width` carries beyond the resolution's.
  uint32_t (*extraRows)(uint32_t width, bool fastLink);
};

// Frames of the resolution's rows only.
inline uint32_t NoExtraRows(uint32_t, bool) { return 0; }

}  // namespace halfline
}  // namespace vantrel
