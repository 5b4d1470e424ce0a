// The description of a C2630 family camera whose bridge is set up and whose
// sensor is identified at the open, not at each start: the bridge's
// set-up and the identifier wait of the open, the sensor's start-up tables,
// the 2630 chip's timing record, the line length by speed and the exposure
// and gain of its 18-bit frame and shutter registers. The generic camera's
// sensor of its own (common/open_bridge_camera.cpp) reads it. Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/c2630/chip2630_desc.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

// The sensor's registers that the camera writes itself: the hold around a
// group of settings, the line length (2 bytes), the frame length and the
// shutter start (3 bytes each, the top one 2 bits), the gain code.
namespace openbridge {
inline constexpr uint16_t kHold = 0x3001;
inline constexpr uint16_t kLineLength = 0x301C;
inline constexpr uint16_t kFrameLength = 0x3018, kShutter = 0x3020;
inline constexpr uint16_t kTopBits = 0x03;
inline constexpr uint16_t kGain = 0x3014;
}  // namespace openbridge

struct OpenBridgeSensor {
  uint32_t requestSlots;  // frame reads in flight
  RowTable bridge;        // the open's bridge set-up (request 0x51)
  ChipIdWait chip;        // the open's identifier wait
  // The sensor's reset and its settle: the start-up's first rows, whose
  // failure is ignored, and the stop.
  RowTable reset;
  RowTable setup[3];  // the clocks, the mode and the output, each stopping at a failure
  RowTable streamOn;  // the start-up's last rows, their failure the start's
  // The chip's timing record of the start-up; its line length is the
  // speed's and its horizontal blank that line less `lineMargin`.
  Timing2630 timing;
  uint16_t lineMargin;
  // The line length by speed level; a level past the table takes the
  // first. `initialLine` until the first speed is set.
  uint16_t lineBySpeed[3];
  uint16_t initialLine;
  // Exposure in lines of the line length at `clockMHz`, rounded, through
  // the frame/shutter rule from `frameLines`.
  double clockMHz;
  uint32_t frameLines;
  ShutterRule shutter;
};

}  // namespace vantrel
