// The timing of the 5440 x 3648 sensor on the boards that count its lines
// in ticks of 49.005 MHz and take a precise frame rate (0.1 frames a
// second): the line length of a bandwidth share by readout mode, link and
// sample width, the exposure's lines, frame and shutter, and the frame-rate
// limits. Pure rules; every board of the sensor that counts so reads them.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel::sensor5440 {

constexpr double kLineMHz = 49.005;
// Ticks in 10 seconds: frames of one tick at the precise rate's unit.
constexpr uint64_t kFrameClock10 = 490050000;
// The lines a frame keeps beyond the exposure, and the shutter of an
// exposure longer than the frame.
constexpr uint32_t kFrameMargin = 15;
// The longest frame the slowest rate counts, in lines.
constexpr uint32_t kLongestFrame = 65520;

// What the readout modes (0 full, 1 binned by 2, 2 binned by 3) differ in:
// the shortest frame in lines, the exposure's fixed ticks, and the line
// length at full bandwidth on a fast link at 8 and at more bits and on
// USB 2.0 at 8 bits (doubled at more).
struct ModeTiming {
  uint32_t minFrame;
  uint32_t offsetTicks;
  uint32_t fastLine, fastLineWide, slowLine;
};
inline constexpr ModeTiming kModeTimings[3] = {
    {3728, 209, 690, 1380, 8193}, {3713, 157, 270, 367, 2066}, {3744, 135, 220, 220, 909}};
// Modes past the table read as the full resolution's.
constexpr const ModeTiming& TimingOf(uint8_t mode) { return kModeTimings[mode < 3 ? mode : 0]; }

// The line length at full bandwidth.
constexpr uint32_t BaseLine(uint8_t mode, bool fast, bool wide) {
  const ModeTiming& m = TimingOf(mode);
  if (fast) return wide ? m.fastLineWide : m.fastLine;
  return wide ? 2 * m.slowLine : m.slowLine;
}

// The line length of `percent` of the bandwidth: base x 100 / percent, at
// most 0xFFFE, at least 2 and even (an odd length one more).
constexpr uint32_t LineOfBandwidth(uint32_t base, uint32_t percent) {
  uint32_t line = base * 100 / (percent ? percent : 100);
  if (line > 0xFFFE) line = 0xFFFE;
  if (line == 0) line = 2;
  if (line & 1) ++line;
  return line;
}

// One exposure: its ticks, its lines (the mode's fixed ticks off, at least
// one), the frame (the precise rate's, at least the mode's shortest, longer
// behind a longer exposure) and the shutter, lines from the frame's end.
struct Exposure {
  uint32_t ticks, lines, frame, shutter;
};
Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t preciseRate, uint8_t mode);

// The frame-rate limits in 0.1 frames a second: the shortest frame's at the
// line length, and one more than the longest frame's at the full
// bandwidth's line length.
uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line);
uint32_t MinFrameRate(uint32_t baseLine);

// One exposure's pair list on the boards that time it beside the sensor:
// the shutter in page 0 (0x0B, 0x0C), the frame length (0x4000, 0x5000),
// the exposure's ticks (0xEC05, 0xEC06), the shutter's ticks at `line`
// (0xEC30, 0xEC31) and the shortest frame's ticks (`minFrame` lines: 0xEC24
// its top word, 0xEC26, 0xEC25).
RowList<11> ExposureRows(const Exposure& e, uint32_t line, uint32_t minFrame);
// The reciprocal gain code of `percent`, low 8 bits then top 3, in page 0
// (0x09, 0x0A).
RowList<2> GainRows(uint16_t percent);

}  // namespace vantrel::sensor5440
