// The cameras of the 3584 family's sensors (16-bit registers) whose speed
// is the sensor's PLL multiplier and whose window is always the
// resolution's whole frame: no region reaches the sensor, the line length
// is the mode's by resolution and bin/skip mode, the pixel clock is 0.75 x
// the multiplier. The start runs the sensor's whole program, then the
// speed with its exposure; a still re-runs it at the still's resolution and
// again at the preview's; a bin/skip change rewrites the mode with the
// stream off. A model is a description: its modes, multiplier by
// resolution, start program (with or without the sensor's identifier),
// gain code and colour factors. The sensor that runs it on the CMOS board
// is common/pll_speed_camera.cpp's, and a model's entry names
// PllSpeedFactory<description> (common/pll_speed_camera.h).
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

namespace pllspeed {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kMultiplier = 0x0306;
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kControl = 0x301A;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kBinnedReadBit = 0x0400;  // at the binned resolutions while the bin/skip mode is 0

// A resolution's mode: its corners, read mode (skipping), frame length and
// the line lengths binned and skipping.
struct Mode {
  uint16_t xStart, xEnd, yStart, yEnd, readMode, frame, binnedLine, skippedLine;
};

struct Description {
  Mode modes[3];
  uint16_t multiplierBase[3];  // by resolution: the multiplier is 8 x (speed + base)
  uint16_t modeControl;        // the control word written before the frame length (0: none)
  RowTable reset;              // the software reset before the identifier (its failure ends the start)
  // The sensor's identifier: `idRegister` read once (three bytes, high
  // byte first) must hold `id`, else the start fails (id 0: not read).
  uint16_t idRegister, id;
  RowTable start;       // the program after it (its failure ends the start)
  RegRow afterMode;     // a write after the mode, whose result the start returns (register 0: none)
  bool speedAsProgram;  // the speed's three writes as one program (else single writes, the last's result)
  uint16_t (*gainCode)(uint32_t percent);
  uint16_t gainFactors[2][2];  // the second and third colour's gain: g x numerator / denominator
};

}  // namespace pllspeed
}  // namespace vantrel
