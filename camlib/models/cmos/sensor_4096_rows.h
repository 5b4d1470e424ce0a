// The 4096 x 3288 colour sensor with 16-bit register numbers on a CMOS
// board that only carries its frames: its registers, the variant board's
// rows, and the bodies its cameras share: the start that waits for the
// sensor to answer 0x2E in the first byte of its register 0 and resets it,
// the gains of four colours in four bands, the mode's rows, the stream
// restarted after the start-up and the stop's software reset. UCMOS00920KPA's
// camera (group20/ucmos00920kpa.cpp) and the two-board cameras
// (common/sensor_4096_two_board_camera.cpp) run them on the generic camera.
#pragma once

#include <cstdint>

#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace sensor4096 {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kRowMode = 0x3016;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kRestart = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
// The line length before the first speed.
inline constexpr uint32_t kStartLine = 4500;
// The sensor answers 0x2E in the first byte of register 0; a read every
// 50 ms, the start failed after 3 s (0xFFFF traced for a read that failed).
inline constexpr SensorByteWait kSensorWait = {0x2E, 0, 50, 3000, 0xFFFF, 0};

// The gain code of b = percent x 105 / 100 in four bands, 0x007F beyond.
uint16_t GainCode(uint32_t percent);

// The variant board's analogue rows with the stream off and 30 ms.
inline constexpr RegRow kVariantAnalogue[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C}, {0x31C0, 0},
                                              {0x3140, 0x2214}, {0x304A, 0x0010}, Pause(30)};
// Its clock's dividers, before the multiplier.
inline constexpr RegRow kVariantDividers[] = {{0x0300, 4}, {0x0302, 2}, {0x0308, 12}, {0x030A, 2}, {0x0304, 8}};
inline constexpr uint16_t kMultiplier = 0x0306, kVariantRestart = 0x001E;

// The rows of a mode: the stream off, the hold, the window's corners.
struct Corners {
  uint16_t xStart, xEnd, yStart, yEnd;
};
// The mode's second rows: the output size and frame length, the hold off.
struct Output {
  uint16_t width, height, frame;
};

// The sensor identified, then its software reset and 100 ms.
HRESULT IdentifyAndReset(CCmos& cam);

// A mode's rows: the stream off, the hold, the corners, the read mode rows
// `read` (one or two), the output and frame length, the hold off. As one
// program (`whole`: the first failure ends it and is returned), or as the
// corners' program, the read mode's single writes and the output's
// program, whose result is returned.
HRESULT WriteMode(CCmos& cam, const Corners& c, const RegRow* read, uint32_t readRows, const Output& o, bool whole);

// The gains of `percent` in the hold: the codes of the first and last
// colour's register at the percent, the second's at 151.5 % and the third's
// at 156 % of it; the first failure ends them and is the result.
HRESULT WriteGains(CCmos& cam, uint16_t percent);

// After the start-up: 10 ms, the stream off and on, 10 ms after each; a
// failure of either is the result.
HRESULT RestartStream(CCmos& cam);

// The stop: the software reset and 100 ms.
HRESULT Standby(CCmos& cam);

}  // namespace sensor4096

}  // namespace vantrel
