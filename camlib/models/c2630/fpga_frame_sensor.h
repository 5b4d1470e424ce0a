// The description of a bridge-chip camera of the C2630 family whose board's
// FPGA holds the frame length, the line length and the readout window (FPGA
// registers of request 0x0D) and identifies itself in one of them: the 2630
// chip's start-up program, the FPGA's identifier poll (the FPGA's
// registers are the board's, boards/c2630_board.h), the sensor's lists
// (16-bit addresses, 8-bit values, changes held by 0x3007), the readout
// list and FPGA mode by resolution, the frame base and line lengths by
// resolution and speed, and whether the model has a black level. The
// generic camera's sensor of its own (common/fpga_frame_camera.cpp) reads
// it. Data only.
#pragma once

#include <cstdint>

#include "models/boards/c2630_board.h"
#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorfpgaframe {
inline constexpr uint16_t kHold = 0x3007;
inline constexpr uint16_t kShutter = 0x3034;  // 3 bytes, 1 bit in the top one
inline constexpr uint16_t kGain = 0x301F;     // 2 bytes, 1 bit in the top one
inline constexpr uint16_t kBlack = 0x3015;    // 2 bytes, 4 bits in the top one
// The sensor's own window (enabled by kWindowOn and kWindowOn - 1): x, the
// vertical start counted down from kRowFrom, width and height with margins.
inline constexpr uint16_t kWindowOn = 0x31A5, kWindowOnToo = 0x31A4;
inline constexpr uint16_t kX = 0x319C, kY = 0x31A0, kWidth = 0x319E, kHeight = 0x31A2;
inline constexpr uint16_t kRowFrom = 4088, kWidthMargin = 32, kHeightMargin = 16;
}  // namespace sensorfpgaframe

// The FPGA's window where the sensor cuts it (the sensor takes the offsets)
// and where the FPGA does: the width's margin before the units of 8, and
// the fixed offsets or the y offset's margin.
struct FpgaWindow {
  bool sensorCuts;
  uint16_t widthMargin;
  uint16_t x, y;  // the FPGA's offsets where the sensor cuts; else y's margin in y
};

struct FpgaFrameResolution {
  RowTable readout;  // the sensor's readout list (a failed row ends it only)
  uint16_t fpgaMode;
  bool frameFollowsWindow;  // the frame base is the window's height + frameBase, else frameBase
  uint16_t frameBase;
  uint16_t line[3];  // by speed 0, 1, 2 and above; doubled for samples wider than 8 bits
  FpgaWindow window;
};

struct FpgaFrameSensor {
  double clockMHz;
  uint16_t initialLine, initialWidth, initialHeight;
  RowTable chipProgram;  // the 2630 chip's, at every start-up and window change
  uint16_t fpgaId;
  uint32_t idTries, idPauseMs;
  RowTable first, second, third;  // the sensor's lists, each ended by its first failure
  RowTable start;                 // the stream's start, its failure the start-up's
  uint8_t frameMargin;            // the frame grows from base - margin lines
  uint8_t shutterPast;            // then the shutter stands this far from its end
  bool blackLevel;
  FpgaFrameResolution res[2];
};

}  // namespace vantrel
