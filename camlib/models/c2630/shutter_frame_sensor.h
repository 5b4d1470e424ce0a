// The description of a bridge-chip colour camera of the C2630 family whose
// sensor holds a shutter count back from the frame's end and the frame and
// line lengths in registers of its own (16-bit addresses, 8-bit values,
// wider quantities low byte first, every change in the hold 0x3001): the
// 2630 chip's start-up program and identifier wait, the sensor's lists, its
// window and frame rules by resolution, line lengths by speed and link, the
// window hook's form. The generic camera's sensor of its own
// (common/shutter_frame_2630_camera.cpp) reads it. Data only.
#pragma once

#include <cstdint>

#include "models/c2630/bridge_window_desc.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorshutter {
inline constexpr uint16_t kStandby = 0x3000, kMasterStop = 0x3002;  // 1 while it is programmed
inline constexpr uint16_t kHold = 0x3001;
inline constexpr uint16_t kShutter = 0x3058;      // 3 bytes
inline constexpr uint16_t kFrameLength = 0x3030;  // 3 bytes, 4 bits in the top one
inline constexpr uint16_t kLineLength = 0x3034;   // 2 bytes
inline constexpr uint16_t kGain = 0x30E8;         // 2 bytes, 3 bits in the top one
inline constexpr uint16_t kConversionGain = 0x3019;
// The window: first column, width, its height rows, first row, vertical
// size, the two shield values, the end row.
inline constexpr uint16_t kColumn = 0x302C, kWidth = 0x302E, kHeightRows = 0x3056, kRow = 0x3074, kRows = 0x3076;
inline constexpr uint16_t kShieldP = 0x30C6, kShieldQ = 0x30CE, kEnd = 0x30D8;
inline constexpr uint16_t kWidthMargin = 24, kShieldPValue = 18, kShieldQValue = 100;
}  // namespace sensorshutter

// Where a sensor of the kind keeps its shutter (3 bytes), frame length (3,
// 4 bits in the top one), line length (2), gain (2, 3 bits in the top one)
// and conversion gain.
struct ShutterRegisters {
  uint16_t shutter, frameLength, lineLength, gain, conversionGain;
};
inline constexpr ShutterRegisters kShutterRegisters = {sensorshutter::kShutter, sensorshutter::kFrameLength,
                                                       sensorshutter::kLineLength, sensorshutter::kGain,
                                                       sensorshutter::kConversionGain};

// A sensor window of four values (first column, width, first row, height),
// each two bytes low first, all scaled by the resolution's `rowScale`, the
// width and height with their margins after scaling.
struct ScaledWindow {
  uint16_t column, width, row, height;
  uint16_t widthMargin, heightMargin;
};

// The window at a resolution: whether the sensor's window registers are
// written; the sensor's first column and row at offset 0 and its rows a
// window row; the margins of the height rows and the vertical size; the
// end row (first row + scaled height + margin, at most `endMost`); the row
// from which the shield values are set; the chip's window corner, moved by
// the window's offset where `chipFollows`.
struct ShutterWindow {
  bool sensor;
  uint16_t column, row;
  uint8_t rowScale;
  uint16_t heightMargin, rowsMargin;
  uint16_t endMargin, endMost;
  uint16_t shieldFrom;
  uint16_t chipX, chipY;
  bool chipFollows;
};

// The frame's base length V = scale x window height + base, and the margin
// the shutter keeps before the frame's end.
struct ShutterFrame {
  uint8_t heightScale;
  uint16_t base;
  uint8_t margin;
};

struct ShutterResolution {
  ShutterWindow window;
  ShutterFrame frame;
  uint16_t line[2][3];  // by link (fast, slower) and speed 0, 1, 2 and above
  RowTable mode;        // the readout list after the common list
};

struct ShutterFrameSensor {
  double clockMHz;
  uint16_t initialLine, initialHeight;
  RowTable chipProgram;  // the 2630 chip's, at every start-up and window
  ChipIdWait chip;
  RowTable wake;  // before the sensor is programmed
  bool wakeChecked;
  RowTable clock, analogue, common;
  RowTable closing;        // the start-up's last list, its result the start-up's
  RowTable windowClosing;  // the window hook's
  // The window hook sends the common list and the readout list as one (the
  // second not after a failure of the first), then pauses.
  bool windowJoinsLists;
  uint16_t windowPauseMs;
  BridgeWindowSteps window;
  bool conversionGain;  // the conversion gain in the registers' `conversionGain`
  uint8_t resolutionCount;
  ShutterResolution res[4];
  ShutterRegisters regs = kShutterRegisters;
  // The sensor's window in this form (else the shielded form of
  // ShutterWindow's fields).
  const ScaledWindow* scaledWindow = nullptr;
  // Non-zero: the conversion gain scales the gain by this factor and is
  // written again with every gain, its switch applies the gain again, and a
  // still switch writes it before the gain.
  double cgGainFactor = 0;
  // Non-zero: the black level's two registers from this one
  // (ShutterBlackLevelOf), written at start-up after the window and by its
  // setter.
  uint16_t blackLevel = 0;
  // The logic version is answered from the word the board keeps, without a
  // transfer (this board never reads one, so it is 0); else the version
  // query is not implemented.
  bool keptFpgaVersion = false;
};
// `sensor` on the board that answers its kept logic version.
constexpr ShutterFrameSensor WithKeptFpgaVersion(ShutterFrameSensor sensor) {
  sensor.keptFpgaVersion = true;
  return sensor;
}

}  // namespace vantrel
