// The exposure, gain and line rules of the C2630 family's bridge-chip
// sensors, also used by models of other groups: the sensor of 8-bit
// addresses that exposes in rows of a clock factor, the sensor of one
// global gain register that exposes in line counts, the sensor of four
// colour gains in bands, and the sensor of 8-bit values whose frame length
// follows a long exposure. Pure functions.
#pragma once

#include <cstdint>

namespace vantrel {

// `micros` in rows of `line` pixel clocks at the clock factor `k`, rounded
// to the nearest row; 0 when the line is 0 or the count passes 32 bits.
uint32_t RowClockRows(uint32_t micros, uint32_t k, uint16_t line);

// A gain in percent as the row-clock sensor's code: v = 12 x percent / 100
// kept from 8 to 63, v / 2 + 64 from 64 to 126, else 12 (x1).
uint16_t RowGainCode(uint32_t percent);

// `micros` in lines of `line` clocks, `clockMHz` a microsecond, truncated.
// A count past 16 bits is halved, and a copy of the line doubled, until it
// fits; `line` is the line length then in force (the given one when no
// halving was needed) and `lineChanged` tells that it must be written.
struct LineCountExposure {
  uint32_t lines;
  uint16_t line;
  bool lineChanged;
};
LineCountExposure LineCountExposureOf(uint32_t micros, uint16_t line, double clockMHz);
// `lines` of `line` clocks kept to 16 bits the same way.
LineCountExposure HalvedToSixteenBits(uint32_t lines, uint16_t line);

// A gain in percent as the banded colour gain code: v = trunc(percent x
// 105 / 100); 0x1000 + v below 127, 0x1080 + v / 2 below 254, 0x1180 + v / 4
// below 508, 0x1980 + v / 8 below 1016, 0x2980 + v / 8 beyond (v kept below
// 2032, the last band's end).
uint16_t BandGainCode(uint32_t percent);

// `micros` in lines of `line` clocks at `k` clocks a microsecond
// (truncated, at least 8), with the frame length that holds them: `height`
// + 60 below `height` + 38 lines, else lines + 22. A frame past 65000 is
// halved, with the lines, until it fits; `shift` counts the halvings.
struct HeldExposure {
  uint32_t lines, frame;
  uint16_t shift;
};
HeldExposure HeldExposureOf(uint32_t micros, double k, uint16_t line, uint16_t height);
// The same with the lines counted in integers at `k` clocks a microsecond,
// rounded to the nearest line; a line of 0 or a count past 32 bits gives
// the fewest lines (8).
HeldExposure RoundedHeldExposureOf(uint32_t micros, uint32_t k, uint16_t line, uint16_t height);
// `lines` (at least 8) with the frame that holds them, halved as above.
HeldExposure HeldLinesOf(uint32_t lines, uint16_t height);

// A gain in percent as the reciprocal gain code trunc((1 - 100 / percent) x
// 1024), 0 at 100 % and below.
uint16_t ReciprocalTenBitGain(uint16_t percent);

// A gain in percent as the global gain register's value (single
// precision, x = percent / 100): below 200 % 0x2000 + (x - 1) x 16.67
// truncated, 0x2010 at 200 %, above it trunc(x x 32) x 128 + 16.
uint16_t GlobalGainCode(uint16_t percent);

// The line length of a speed factor `factor` (tenths) of the window's base
// `base`, kept to 16 bits.
uint16_t ScaledLineLength(uint16_t factor, uint16_t base);

}  // namespace vantrel
