// The description of a bridge-chip colour camera of the C2630 family whose
// sensor has 16-bit addresses and 16-bit values, one global gain register,
// exposure in line counts and a line length by speed and window: the 2630
// chip's program and identifier wait, the sensor's lists, its window by
// resolution and bin/skip choice. The generic camera's sensor of its own
// (common/global_gain_2630_camera.cpp) reads it. Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorglobalgain {
inline constexpr uint16_t kHold = 0x0104;  // held while the window is written
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadoutMode = 0x3040, kFrameLength = 0x300A;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kGain = 0x305E;
}  // namespace sensorglobalgain

// A resolution: the sensor reads `scale` rows and columns a window pixel;
// start = scale x offset + start, end = scale x (offset + size) + endMargin,
// output = size + outputMargin, in both directions; the readout mode by
// bin/skip choice (binned, skipped); the frame length h + frameMargin; the
// line-length base B by link (fast, slower), plus the width where
// `baseAddsWidth`; the chip's corner (x and y alike).
struct GlobalGainResolution {
  uint8_t scale;
  uint16_t start, endMargin, outputMargin;
  uint16_t mode[2];
  uint16_t frameMargin;
  uint16_t base[2];
  bool baseAddsWidth;
  uint16_t chipStart;
};

struct GlobalGainSensor {
  RowTable chipProgram;  // the 2630 chip's, at every start-up and window
  ChipIdWait chip;
  RowTable reset;    // the sensor's reset and its pause
  RowTable clock;    // the sensor's clocks
  RowTable sensor;   // its settings
  RowTable closing;  // streaming on, the start-up's last write and a window's
  BridgeWindowSteps window;
  uint16_t initialLine, initialBase;
  double clockMHz;        // the line length's clocks a microsecond
  uint16_t factor[2][3];  // the speed factor f (tenths) by link (fast, slower) and speed 0, 1, 2 and above
  uint8_t resolutionCount;
  GlobalGainResolution res[3];
  uint16_t holdOn = 1;  // the hold register's value while the window is written
};

}  // namespace vantrel
