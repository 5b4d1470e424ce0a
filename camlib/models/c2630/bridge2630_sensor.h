// The description of a bridge-chip colour camera of the C2630 family whose
// 2630 chip cuts and times the window itself: the chip's start-up program,
// the sensor's chip identifier, start-up and binning lists, the line lengths
// by speed and the timing words of each resolution. The generic camera's
// sensor of its own (common/half_line_2630_camera.cpp) reads it. Data only.
#pragma once

#include <cstdint>

#include "models/c2630/chip2630_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers the camera writes itself (16-bit addresses, 8-bit
// values, wider quantities high byte first).
namespace sensorhalfline {
inline constexpr uint16_t kStream = 0x0100;  // 1: streaming
inline constexpr uint16_t kTimingHold = 0x3812, kHoldOn = 0x00, kHoldOff = 0x30;
inline constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A;
inline constexpr uint16_t kLineLength = 0x320C, kFrameLength = 0x320E;
inline constexpr uint16_t kExposure = 0x3E01;  // half lines << 4, over 0x3E01/0x3E02
inline constexpr uint16_t kCoarseGain = 0x3E08, kFineGain = 0x3E09;
inline constexpr uint16_t kReadout = 0x3221, kReadoutValue = 0x06;
}  // namespace sensorhalfline

// One resolution: the sensor's output margin past the window, the window's
// corner on the chip, its timing words B to E, and the list the sensor takes
// after its start-up list (none at the full size).
struct HalfLineResolution {
  uint16_t outputMarginX;
  uint16_t xStart;
  uint16_t words[4];  // B, C, D, E
  RowTable extra;
};

struct HalfLineSensor {
  RowTable chipProgram;  // the 2630 start-up program, sent at every start-up
  uint16_t chipIdRegister;
  uint8_t chipIdHigh;  // the identifier's high byte (the first of the reply)
  uint32_t chipPollMs;
  RowTable startup;
  uint16_t initialLine, initialFrame;
  uint16_t lineBySpeed[3];  // speed 0, 1, 2 and above on a USB 3 link
  uint16_t lineFastUsb2;    // speed 2 and above on a slower link
  // On a slower link the full size's line is longer by this ratio (x / 10).
  uint16_t fullSizeUsb2Tenths;
  HalfLineResolution res[2];
};

}  // namespace vantrel
