// The cameras of the 1280 x 960 sensor that keeps its line, frame, output
// size and a 12-bit exposure in its own 8-bit registers, written one by one
// with the family's sensor request; the board neither crops nor gates. The
// sensor's start-up steps, its line by speed, its exposure and frame rows and
// its output size are the same on every such camera. A camera is a
// description: its start-up table, its open, its gain, how it counts an
// exposure in lines (and whether a long one takes a longer line), its line
// before the first speed. The sensor that runs a description on the CMOS
// board is common/sensor_1280_12bit_camera.cpp's.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

namespace sensor1280x12 {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103;
inline constexpr uint16_t kExposureHigh = 0x3E01, kExposureLow = 0x3E02;  // 12 bits of lines: 11-4, 3-0 << 4
inline constexpr uint16_t kGainHigh = 0x3E08, kGainLow = 0x3E09;
inline constexpr uint16_t kLineHigh = 0x320C, kLineLow = 0x320D;    // clocks a line
inline constexpr uint16_t kFrameHigh = 0x320E, kFrameLow = 0x320F;  // lines a frame
inline constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A;
inline constexpr uint16_t kFinalSetting = 0x3228;

inline constexpr uint32_t kClocksPerUs = 48;
inline constexpr uint32_t kShortestFrame = 1000;
inline constexpr uint32_t kFewestLines = 6, kFrameBeyondExposure = 6;
// The exposure registers take 12 bits of the line count.
inline constexpr uint32_t kMostLines = 0x0FFF;

// The clock and the analogue rows after the start-up table.
inline constexpr RegRow kSettings[] = {{0x3039, 0x45}, {0x303A, 0x60}, Pause(10),      {0x3D01, 0x01}, {0x3D08, 0x03},
                                       {0x3640, 0x00}, {0x3641, 0x00}, {0x3E03, 0x03}, {0x3221, 0x00}, {0x3900, 0xD5},
                                       {0x3902, 0x45}, {0x3907, 0x00}, {0x3908, 0x00}};

// Lines of the exposure, the frame that holds them and the line they are
// counted in.
struct Shutter {
  uint32_t lines, frame, line;
};

// The gain's values of kGainHigh and kGainLow.
struct GainWords {
  uint16_t high, low;
};

struct Description {
  RegProgram table;      // the start-up table after the reset
  bool legacyStepsOpen;  // the open by the legacy start steps; else the plain open
  GainWords (*gain)(uint16_t gain);
  // A failed write of kGainHigh ends the gain with its result; else kGainLow
  // goes out whatever it returned.
  bool gainFailureStops;
  Shutter (*shutter)(uint32_t us, uint32_t line);
  uint32_t startLine;  // the line before the first speed
};

}  // namespace sensor1280x12

}  // namespace vantrel
