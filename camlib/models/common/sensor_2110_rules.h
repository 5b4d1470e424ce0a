// The rules of the cooled 1920 x 1200 sensor of chip 0x2110 that the board
// programs over its I2C master (bulk target 0x0160): the line length of a
// speed, the shortest frame of a readout, the exposure with its stretched
// line and the frame period the board counts in 27 MHz ticks, and the gain
// and black-level codes. Pure functions; the camera sends their rows.
#pragma once

#include <cstdint>

#include "models/sonycmos/sensor_2210.h"

namespace vantrel::sensor2110 {

// The sensor's clock: line lengths in its clocks, 324 a microsecond.
inline constexpr double kClockHz = 324e6;
// The exposure's registers, named as on the 0x2210 sensor of the same line.
using sensor2210::kAfterFrame;
using sensor2210::kExposure;
using sensor2210::kFrameLength;
using sensor2210::kFramePlus4;
using sensor2210::kHalfLine;

// Conversion-gain modes as the camera object numbers them; high gain and
// HDR share the sensor's high-gain readout.
enum CgMode : uint8_t { kLowGain = 0, kHighGain = 1, kHdr = 2 };
constexpr bool HighGainReadout(uint8_t cg) { return cg == kHighGain || cg == kHdr; }

// The speed-independent line length of resolution `res` (0 full, 1 binned).
uint32_t BaseLineOf(uint8_t res, uint8_t cg, bool highBitDepth);
// The line length of speed `speed` from `base`: four, two or one times it
// (at most 0xFFFE) for speeds 0 to 2, ten times that without the fast
// link; `stored` as it is for any other speed.
int32_t LineOf(uint16_t speed, uint32_t base, bool fastLink, int32_t stored);
// The shortest frame, in lines, of resolution `res`.
uint32_t MinFrameOf(uint8_t res, uint8_t cg);

// An exposure: the line H (even), the exposure lines u, the frame length v
// and the sensor's frame length VTS = v + 4, the frame period in 27 MHz ticks
// (48 bits) and the half line the sensor takes (17 bits of H halved).
struct Exposure {
  uint32_t line, lines, frame, vts;
  uint64_t period;
  uint16_t halfLine;
};
// `micros` at line length `line` with a shortest frame of `minFrame` lines:
// the line stretches when the exposure does not fit the frame's spare lines.
Exposure ExposureOf(uint32_t micros, int32_t line, uint32_t minFrame);

// The gain's coarse and fine codes of `percent` (100 = unity): steps of 40
// percent, 63 steps a coarse stage.
struct GainCodes {
  uint8_t coarse, fine;
};
GainCodes GainOf(uint16_t percent);
// The black level's code: in sixteenths below high bit depth; its low byte
// and 2 high bits go to the sensor.
uint16_t BlackLevelOf(uint16_t level, bool highBitDepth);

}  // namespace vantrel::sensor2110
