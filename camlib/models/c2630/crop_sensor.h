// The description of a bridge-chip colour camera of the C2630 family whose
// sensor has 16-bit addresses and 8-bit values and is read in a window
// placed on its field (one sensor, several crops): every exposure, gain and
// line-length change in the hold, the frame length following the exposure,
// the line length by speed, link, resolution and window width. The generic
// camera's sensor of its own (common/crop_window_2630_camera.cpp) reads it.
// Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself; wider values high
// byte first over a register and the next.
namespace sensorcrop {
inline constexpr uint16_t kHold = 0x0104, kStreaming = 0x0100;
inline constexpr uint16_t kLines = 0x0202, kGain = 0x0204, kFrameLength = 0x0340, kLineLength = 0x0342;
inline constexpr uint16_t kShift[2] = {0x3100, 0x3210};  // the long exposure's halvings
inline constexpr uint16_t kGainHighMask = 0x03;
// The window: start and end columns and rows, the output size, and the
// scaler's rows between it and the output size again.
inline constexpr uint16_t kXStart = 0x0344, kYStart = 0x0346, kXEnd = 0x0348, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr RegRow kScaler[] = {{0x0401, 0}, {0x0404, 0}, {0x0405, 0x10}, {0x0408, 0},
                                     {0x0409, 0}, {0x040A, 0}, {0x040B, 0}};
inline constexpr uint16_t kScaledWidth = 0x040C, kScaledHeight = 0x040E;
inline constexpr uint16_t kOutputMargin = 8;  // the sensor reads 8 more each way than the window
// The 2630 chip's rows before its window group, and its corner.
inline constexpr RegRow kChipLead[] = {{0x27E5, 0xE9}, {0x27E6, 0x0B}};
inline constexpr uint16_t kChipCorner = 4;
}  // namespace sensorcrop

// A line length of a * width + b.
struct CropLine {
  uint16_t a, b;
};

// An exposure's lines truncated in double precision, or counted in integers
// and rounded to the nearest line (the clock factor then a whole number).
enum class CropLines : uint8_t { kTruncated, kRounded };

struct CropSensor {
  RowTable chipProgram[2];  // the 2630 chip's, by link (fast, slower)
  ChipIdWait chip;
  RowTable clock, analogue, format;  // the start-up's lists
  uint8_t resolutionCount;
  RowTable readout[3];  // by resolution, ending at a failure unreported
  uint8_t span[3];      // sensor pixels a window pixel, by resolution
  // The window's first column and row on the sensor (added to the scaled
  // offset).
  uint16_t column, row;
  BridgeWindowSteps window;
  uint16_t initialLine, initialWidth, initialHeight;
  double k[2];              // exposure clocks a microsecond by link (fast, slower)
  CropLine line[3][2][3];   // by speed (the last for higher ones), link and resolution
  uint16_t minimumLine[3];  // by resolution
  // How much further in the binned windows start than the full one.
  uint16_t binnedColumn = 0, binnedRow = 0;
  CropLines lines = CropLines::kTruncated;  // how an exposure is counted in lines
  // The logic version is answered from the word the board keeps, without a
  // transfer (this board never reads one, so it is 0); else the version
  // query is not implemented.
  bool keptFpgaVersion = false;
};
// `sensor` on the board that answers its kept logic version.
constexpr CropSensor WithKeptFpgaVersion(CropSensor sensor) {
  sensor.keptFpgaVersion = true;
  return sensor;
}

}  // namespace vantrel
