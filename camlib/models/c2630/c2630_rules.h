// The rules of the C2630 family's sensor of chip 0xCB17: the exposure as a
// line length, frame length and exposure register in fractions of a line,
// and the gain as a coarse step and a fine code. Pure functions.
#pragma once

#include <cstdint>

namespace vantrel {

struct Cb17Exposure {
  uint32_t lineLength;   // sensor clocks, even, at most 0x1FFFF
  uint16_t lines;        // the exposure in whole lines
  uint16_t frameLength;  // lines, at least the resolution's least, at most 0xFFFB
  uint16_t units;        // the exposure in half or quarter lines
};

// `micros` at the line length `line` of the speed: the line stretches when
// the exposure is longer than a frame of 2^16 - 1 such lines can hold
// (base = line x M / clock); the exposure in `unitsPerLine` units a line,
// the most the register holds when it holds no more.
Cb17Exposure Cb17ExposureOf(uint32_t micros, uint32_t line, double m, uint16_t minFrame, uint8_t unitsPerLine,
                            double clockMHz);

struct Cb17Gain {
  uint16_t coarse;
  uint16_t fine;  // 32 is no fine gain
};
// `percent` of at least 100: four coarse steps (below 200, 400 and 800, and
// above), each refined in its own fine steps.
Cb17Gain Cb17GainOf(uint16_t percent);

// A sensor exposed in half lines of `line` exposure-clock ticks (240 ticks a
// microsecond, counted twice a line): the line used for this write alone
// doubles until the count fits in 12 bits; the frame grows past 3194 half
// lines to hold the exposure.
struct HalfLineExposure {
  uint16_t line;       // the line length of this write
  uint32_t halfLines;  // at least 1
  uint16_t frame;      // lines
};
HalfLineExposure HalfLineExposureOf(uint32_t micros, uint16_t line);

// `percent`: a coarse step of x1, x2, x4 or x8 and a fine factor in
// sixteenths of it (0x10 is x1).
struct CoarseFineGain {
  uint16_t coarse;
  uint16_t fine;
};
CoarseFineGain CoarseFineGainOf(uint16_t percent);

// A sensor whose shutter counts back from the frame's end: `micros` in
// lines of `line` ticks of `clockMHz` (rounded; 1 at least, a count past
// 32 bits as 0); below `base` - `margin` lines the frame keeps its base
// length and the shutter is the rest of it, else the shutter is the margin
// and the frame grows to hold the exposure, to 0xFFFFF at most.
struct ShutterExposure {
  uint32_t lines, shutter, frame;
};
ShutterExposure ShutterExposureOf(uint32_t micros, double clockMHz, uint16_t line, uint32_t base, uint8_t margin);
// The same where the shutter, once the frame grows, stands `past` lines
// from the frame's end (the frame lines + `past`, to `mostFrame` at most).
ShutterExposure ShutterExposureOf(uint32_t micros, double clockMHz, uint16_t line, uint32_t base, uint8_t margin,
                                  uint8_t past, uint32_t mostFrame);

// `percent` in tenths of a decibel over 0.0142 per percent, less 3 dB
// (100 % is 0), truncated; a zero counts as 1 %.
int32_t OffsetDecibelGainCode(uint16_t percent);

// `percent` in the same sensor's gain steps of 0.3 dB (100 is 0).
uint16_t ShutterGainCode(uint16_t percent);
// `percent` scaled by a conversion gain's `factor`, truncated to 16 bits.
uint16_t ScaledShutterGain(uint16_t percent, double factor);

// A black level as such a sensor's two registers: the low byte of twice
// the level (16-bit), then bits 7 and 8 of the level with bit 6 set.
struct ShutterBlackLevel {
  uint16_t low, high;
};
ShutterBlackLevel ShutterBlackLevelOf(uint16_t level);

}  // namespace vantrel
