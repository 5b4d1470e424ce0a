// The rules of the cooled 2992 x 3000 sensor of chip 0x1291 on the I/O-line
// board with frame memory (a 72 MHz line clock, a 50 MHz board clock): the
// exposure's frame, shutter, guard, delay and read-out time, the board's
// shutter list by FPGA version and trigger count, the sequencer's entry, the
// line length of a speed and the heater's level. Pure functions; the gain
// and black-level codes, the window's rounding and most line lengths are
// the 3008 x 3008 sensor's (sensor_3008_rules.h), which this sensor shares.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel::sensor2992 {

constexpr uint32_t kLineClockMHz = 72;
constexpr double kBoardClockMHz = 50.0;
// The trailer's ticks by FPGA version: 180 MHz below kTickVersion, 150 from
// it on.
constexpr uint16_t kTickVersion = 1057;
constexpr double kTickMHzBefore = 180.0, kTickMHzFrom = 150.0;
// From this FPGA version on the board takes the frame length beside the
// sensor's shutter.
constexpr uint16_t kFrameLengthVersion = 1055;
// Triggered exposures of this many microseconds and more run in the
// sensor's long-exposure mode.
constexpr uint32_t kLongExposureUs = 5000000;
// 30 ms in line clocks: the guard before the frame's end.
constexpr uint32_t kGuardClocks = 2160000;
// The frame's rows beyond the window.
constexpr uint32_t kFrameMargin = 48;

// An exposure of the board and sensor: the exposure in board clocks, in
// lines (at least 1) and their frame length, the sensor's shutter value and
// span, the rows read out, the guard (two's complement), and the read-out
// time in board clocks.
struct Exposure {
  uint64_t clocks;
  uint32_t lines, frame, shutter, span, rows, guard;
  uint64_t readout;
};
// `micros` at `line` clocks a line in a window `height` rows high at
// resolution `res`: while the lines fit 3 short of the frame (height + 48)
// the shutter counts from its end (halved at full resolution without low
// noise and in the 3 x 3 mode), else the frame stretches to the lines and
// 3 and the shutter is 3.
Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t height, uint8_t res, bool lowNoise);

// The board's shutter list and the delay from the frame's start to the
// exposure's in board clocks.
struct ShutterList {
  RowList<4> rows;
  uint64_t delay;
};
// Below kFrameLengthVersion the sensor's shutter alone; from it the frame
// length too, or with a single triggered frame the exposure's lines and the
// least shutter.
ShutterList ShutterOf(const Exposure& e, uint32_t line, uint16_t fpgaVersion, bool singleTriggered);

// The exposure's list: frame length, guard, exposure clocks, delay,
// read-out time, the lines and 1, and the unstretched frame of `height`.
RowList<15> ExposureRows(const Exposure& e, uint64_t delay, uint32_t height);

// A sequencer entry's exposure: the shutter value and the frame length.
struct SequencerExposure {
  uint32_t shutter, frame;
};
SequencerExposure SequencerExposureOf(uint32_t lines, uint32_t height, uint8_t res, bool lowNoise);

// The line length of speed `level` (2 and above alike) at resolution `res`
// (2 and above alike) by link, sample width and, at full resolution over
// USB 3, low noise.
uint32_t LineOf(uint16_t level, uint8_t res, bool fastLink, bool highBitDepth, bool lowNoise);

// What the two variants' windows differ in: the board's crop start at full
// resolution ((x + fullCropX) / 4; binned always (x + 4) / 4) and its row
// start at full resolution with and without low noise, 2 x 2 and 3 x 3.
struct WindowOffsets {
  uint16_t fullCropX;
  uint16_t rowStart[4];
};
// The row start of `res` (past 2: the full resolution's).
uint16_t RowStartOf(const WindowOffsets& o, uint8_t res, bool lowNoise);
// The window of w x h at x, y of resolution `res`: the sensor's first row
// (y, 2y or 3y and 15) and rows (h and 11, 25 in the 3 x 3 mode) with the
// binned modes' column switches, and the board's crop (in the 3 x 3 mode
// from x + `thirdCropX`, 4 unless the board reads the columns mirrored).
RowList<11> WindowRows(const WindowOffsets& o, uint8_t res, bool lowNoise, uint16_t w, uint16_t h, uint16_t x,
                       uint16_t y, uint16_t thirdCropX = 4);

// The heater's level register for a level 1 and above (0 switches it off
// and writes no level): 350, 250, 150, 0, and 350 past 4.
uint16_t HeaterValue(uint16_t level);

// The trailer's tick clock of `fpgaVersion`.
constexpr double TickMHzOf(uint16_t fpgaVersion) { return fpgaVersion < kTickVersion ? kTickMHzBefore : kTickMHzFrom; }

}  // namespace vantrel::sensor2992
