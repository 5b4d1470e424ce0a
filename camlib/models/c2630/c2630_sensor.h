// The description of a camera of the C2630 family: the sensor of chip
// 0xCB17 (16-bit register addresses, 8-bit data, written with the family's
// register-write request) behind the board's bridge registers (request
// 0x51), its frame format set by request 0x11 and its stream switched by the
// family's legacy steps. The generic camera's sensor of its own
// (common/c2630_camera.cpp) reads it: the start-up's bridge list, chip check and sensor
// table per resolution, the line lengths by speed, and the constants of the
// exposure. Data only.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

// The sensor's registers that the camera writes itself.
namespace sensorcb17 {
inline constexpr uint16_t kReset = 0x0103;   // 1: soft reset
inline constexpr uint16_t kStream = 0x0100;  // 1: streaming
inline constexpr uint16_t kBlackHold = 0x3908;
// The output window: size (high byte first) and the offsets of its corner.
inline constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A;
inline constexpr uint16_t kOffsetX = 0x3210, kOffsetY = 0x3212;
// The line length (high byte first), the frame length the exposure may
// reach and the one the sensor runs (each high byte first), the fixed
// distance between the two.
inline constexpr uint16_t kLineLength = 0x320C, kExposureFrame = 0x322E, kFrameGap = 0x3230, kFrameLength = 0x320E;
inline constexpr uint16_t kFrameGapValue = 0x0004;
// The exposure in half or quarter lines with 4 fractional bits: bits 12-15,
// 4-11 and 0-3 (in the register's top nibble).
inline constexpr uint16_t kExposure = 0x3E00;
inline constexpr uint16_t kCoarseGain = 0x3E08, kFineGain = 0x3E09;
// Its chip identifier: the first reply byte of each of two registers.
inline constexpr uint16_t kChipHigh = 0x3107, kChipLow = 0x3108;
inline constexpr uint16_t kChipId = 0xCB17;
// The reset's settling time, and the poll of the identifier.
inline constexpr uint16_t kResetMs = 30;
inline constexpr uint32_t kChipPollMs = 100, kChipTimeoutMs = 2000;
}  // namespace sensorcb17

// The board's bridge registers of the window the board sends.
namespace bridge2630 {
inline constexpr uint16_t kWindowMode = 0x2710, kWindowModeValue = 0x73;
inline constexpr uint16_t kLeft = 0x2720, kTop = 0x2722;  // low byte, then high
inline constexpr uint16_t kTopValue = 0x0002;
inline constexpr uint16_t kWidth = 0x2724, kHeight = 0x2726;  // low byte, then high
}  // namespace bridge2630

// One resolution of the sensor: its table (rows not known are Unknown(),
// never sent), whether the sensor's own output window is set for it, the
// constant M of its exposure (base = line x M / clock), its least frame
// length, the exposure registers' units per line, and the line lengths by
// speed 0, 1 and any other.
struct C2630Resolution {
  RowTable table;
  bool outputWindow;
  double exposureM;
  uint16_t minFrame;
  uint8_t unitsPerLine;
  uint16_t lineBySpeed[3];
};

// The corner of a window the bridge cuts out of the sensor's whole frame.
struct C2630Crop {
  uint16_t left, top;
};

struct C2630Sensor {
  double clockMHz;
  uint16_t initialLine;  // the line length before the first speed
  RowTable bridge;       // written at every start-up before the chip check
  C2630Resolution res[2];
  // A sensor that reads its first resolution at every one: the bridge cuts
  // each later resolution from these corners (none: each its own table).
  const C2630Crop* crops = nullptr;
  // The gain's result is its first failing write's (else always success).
  bool gainFails = false;
};

// The rows a table stands for, its unknown rows counted.
constexpr uint32_t TableRows(const RowTable& t) {
  uint32_t n = 0;
  for (uint16_t i = 0; i < t.count; ++i) n += t.rows[i].reg == kUnknownRegister ? t.rows[i].value : 1u;
  return n;
}

}  // namespace vantrel
