// The description of a bridge-chip colour camera of the C2630 family whose
// sensor has 8-bit addresses and 16-bit values: exposure in rows of a clock
// factor, gain in four colour registers, a clock multiplier by speed, the
// window and the 2630 chip's whole timing record by resolution and bin/skip
// choice. The generic camera's sensor of its own
// (common/row_clock_2630_camera.cpp) reads it. Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorrowclock {
// The window: first row and column, height and width, horizontal blanking,
// vertical blanking (always 16), the row and column reduction.
inline constexpr uint16_t kRow = 0x01, kColumn = 0x02, kHeight = 0x03, kWidth = 0x04, kHBlank = 0x05;
inline constexpr uint16_t kVBlank = 0x06, kVBlankValue = 16;
inline constexpr uint16_t kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kRowsHigh = 0x08, kRowsLow = 0x09;  // bits 16 to 19, bits 0 to 15
// The four gains: the first and last take the gain itself, the middle two
// it raised by factors (percent).
inline constexpr uint16_t kGain[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint16_t kGainFactor[4] = {100, 141, 142, 100};
inline constexpr uint16_t kGainBase = 0x100;
// The clock: 0x10 = 0x51, the multiplier M as (M << 8) | 1 in 0x11, 0x12 =
// 7, a settle, 0x10 = 0x53.
inline constexpr uint16_t kClockControl = 0x10, kClockStop = 0x51, kClockRun = 0x53;
inline constexpr uint16_t kClockMultiplier = 0x11, kClockDivider = 0x12, kClockDividerValue = 7;
inline constexpr uint16_t kClockSettleMs = 30;
}  // namespace sensorrowclock

// A resolution: the sensor reads `scale` rows and columns a window pixel;
// its first row = scale x y + row, first column = scale x x + column, height
// = scale x h + heightMargin, width = scale x w + widthMargin. By bin/skip
// choice (binned, skipped): the horizontal blanking, the reduction mode of
// both registers, the line length's margin over the width, the chip's
// horizontal blanking. The chip's record at the corner (chipX, chipY), its
// frame length h + frameMargin, timing words B and C.
struct RowClockResolution {
  uint8_t scale;
  uint16_t row, column, heightMargin, widthMargin;
  uint16_t hBlank[2], mode[2], lineMargin[2], chipHBlank[2];
  uint16_t chipX, chipY, frameMargin, wordB, wordC;
};

struct RowClockSensor {
  RowTable chipProgram;  // the 2630 chip's, at every start-up and window
  ChipIdWait chip;
  RowTable startup;  // the sensor's list, ending at a failure unreported
  RowTable closing;  // after the gain of a window change or a still switch
  BridgeWindowSteps window;
  uint16_t initialLine;
  // The chip record's fields alike at every resolution.
  uint16_t vBlank, wordA, wordD, wordE;
  // The clock factor k and multiplier M by link (fast, slower) and speed;
  // a higher speed takes the last. Off the fast link both doubled past
  // resolution 0.
  uint8_t speedCount;
  uint16_t k[2][8], m[2][8];
  uint8_t resolutionCount;
  RowClockResolution res[3];
  // The start-up's list ends the start-up at its first failing write, with
  // that write's result (else the window follows whatever it gave).
  bool startupStops = false;
};

}  // namespace vantrel
