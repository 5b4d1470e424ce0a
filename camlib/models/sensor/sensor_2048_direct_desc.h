// The 2048 x 1536 Sony CMOS sensor whose 8-bit registers sit one to one
// behind board registers 0x1000 + r: its registers, rules and the
// description of the cameras that program it in place. The sensor times its
// own frame: a frame of at least 1608 lines with the shutter the rest, its
// line in 0x07/0x08 rewritten only when it changes, an exposure too long for
// the longest frame on a stretched line of its own. Its gain is a table of
// 0.3 dB codes with a coarse stage in bits 10-15 beyond it.
#pragma once

#include <cstdint>

#include "models/core/catalogue_model.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sony2048 {

// The sensor's registers.
inline constexpr uint16_t kRun = 0x00;  // 0x44 streaming
inline constexpr uint16_t kGainLow = 0x05, kGainHigh = 0x06, kGainCoarse = 0x61;
inline constexpr uint16_t kLineLow = 0x07, kLineHigh = 0x08;
inline constexpr uint16_t kFrameLow = 0x09, kFrameMiddle = 0x0A, kFrameTop = 0x0B;
inline constexpr uint16_t kShutterLow = 0x0C, kShutterHigh = 0x0D;
inline constexpr uint16_t kRestartRegister = 0x2D;

// The line at construction and at every entry into a still.
inline constexpr uint32_t kFirstLine = 3732;
// The clocks after which an exposure's clocks are counted.
inline constexpr double kOffsetClocks = 1424;

// The gain's code for `percent`: i = (13 g / 10 - 100) / 3, the table up to
// index 80, beyond it 959 with i - 80 in bits 10-15. Past i 143 that count
// would wrap the 16-bit code back to a small coarse stage, so the code holds
// at its top (0xFFBF) there. A gain below 77 % would index before the table;
// it takes its first code.
uint16_t GainCode(uint16_t percent);

// The line of the speed index (the last for larger ones).
uint32_t SpeedLine(uint16_t level);

// An exposure of `clocks` on the line `line`: the line it takes (4095 for
// this exposure alone when the line count passes the longest frame), the
// frame's lines and the shutter's.
struct Exposure {
  uint32_t line, frame, shutter;
};
Exposure ExposureOf(uint32_t clocks, uint32_t line);

// A resolution's exposure clock: its MHz on a link faster than USB 2.0 and
// on USB 2.0, and its bin k (the clocks counted k x k times).
struct ResolutionClock {
  double fastMHz, slowMHz;
  uint32_t bin;
};
// A resolution's readout: the board's mode (0x2000), then the sensor's 0x02
// and 0x04, the latter on a link faster than USB 2.0 and on USB 2.0.
struct ResolutionMode {
  uint16_t board;
  uint8_t r02, r04, r04Usb2;
};

// A camera that programs the sensor in place: its board (frame endpoint,
// the line at construction; no chip read at the open), the value of 0x25 at
// start-up, per resolution its clock, readout and exposure range, and the
// tone table it starts with.
struct InPlaceSensor {
  SonyBoardSensor board;
  uint8_t r25;
  const ResolutionClock* clocks;
  const ResolutionMode* modes;
  const modelrows::ExposureRange* exposure;
  uint8_t resolutions;
  const uint8_t* defaultLut;
};

}  // namespace vantrel::sony2048
