// The description of a bridge-chip colour camera of the C2630 family whose
// sensor has 16-bit addresses and 16-bit values, four colour gains in
// bands, exposure in lines of a clock factor by speed and a clock multiplier
// by speed: the 2630 chip's program and identifier wait, the sensor's
// lists, its window, line length and the chip's whole timing record by
// resolution, link and bin/skip choice, the board's close wait. The generic
// camera's sensor of its own (common/colour_gain_2630_camera.cpp) reads it.
// Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorcolourgain {
inline constexpr uint16_t kHold = 0x0104;  // held while the window or the gains are written
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadoutMode = 0x3040, kFrameLength = 0x300A;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012;
// After the window in the hold, and once the hold is released.
inline constexpr RegRow kWindowEnd = {0x3170, 0x0071}, kWindowRestart = {0x301A, 0x10DE};
// The four gains: the first and last take the gain itself, the middle two
// it raised by factors (percent).
inline constexpr uint16_t kGain[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactor[4] = {100, 115, 158, 100};
// The speed: streaming held, the clock multiplier, streaming on.
inline constexpr uint16_t kStreaming = 0x0100, kStreamingHeld = 0x0001, kStreamingOn = 0x0101;
inline constexpr uint16_t kClockMultiplier = 0x0306;
}  // namespace sensorcolourgain

// A resolution: the sensor reads `scale` rows and columns a window pixel;
// start = scale x offset + start, end = scale x (offset + size) + end, by
// column and row; output = size + outputMargin; the readout mode by bin/skip
// choice (binned, skipped); the vertical blank V (frame length = output
// height + V); the line length L by link (fast, slower) and bin/skip
// choice; the chip record's corner (x and y alike) and words A to E.
struct ColourGainResolution {
  uint8_t scale;
  uint16_t column, columnEnd, row, rowEnd, outputMargin;
  uint16_t mode[2];
  uint16_t vBlank;
  uint16_t line[2][2];
  uint16_t chipStart;
  uint16_t words[5];
};

struct ColourGainSensor {
  RowTable chipProgram;  // the 2630 chip's, at every start-up and window
  ChipIdWait chip;
  RowTable clock;    // the sensor's clocks and their settle
  RowTable sensor;   // its settings
  RowTable closing;  // the start-up's last writes and a window's
  BridgeWindowSteps window;
  uint16_t initialLine;
  uint32_t requestSlots;  // frame reads in flight
  // The exposure clock factor k and the clock multiplier by speed; past the
  // last speed k is the last one's and no multiplier is written.
  uint8_t speedCount;
  uint16_t k[4], multiplier[4];
  uint8_t resolutionCount;
  ColourGainResolution res[3];
  // A wait after the transport's close on boards below a revision.
  uint16_t closeWaitBelowRevision;
  uint32_t closeWaitMs;
  // The value that holds the window and the gains in kHold while they are
  // written (0 releases it).
  uint16_t holdOn = 1;
};

}  // namespace vantrel
