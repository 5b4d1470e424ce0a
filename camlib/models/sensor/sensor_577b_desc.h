// The colour sensor of chip 0x577B (16-bit register addresses, 8-bit
// values) on the board's I2C master: the sensor itself holds the exposure,
// frame and line lengths, each setting one Sony I2C list request (0xDB)
// held by register 0x0104, and the board crops the output window (its pair
// list, request 0xDA). Full frame and two binned modes. Its rules are pure
// functions (sensor_577b_rules.cpp); the description is read by the sensor
// of sensor_577b.cpp, which a model's camera holds on the first-generation
// Sony board.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel::sensor577b {

// Sensor registers.
constexpr uint16_t kHold = 0x0104;     // 1 holds the registers written until 0
constexpr uint16_t kOperate = 0x0100;  // 1 streams, 0 stops
constexpr uint16_t kReset = 0x0103;
constexpr uint16_t kLines = 0x0202;                     // integration lines, high byte then low
constexpr uint16_t kGain = 0x0204;                      // the 10-bit gain code, top 2 bits then low byte
constexpr uint16_t kFrameLength = 0x0340;               // high byte then low
constexpr uint16_t kLineLength = 0x0342;                // high byte then low
constexpr uint16_t kShiftA = 0x3100, kShiftB = 0x3210;  // the long exposure's halvings
// The window: its corners, output size, scaler (off, scale 16) and the crop
// inside it; each value high byte then low.
constexpr uint16_t kXStart = 0x0344, kYStart = 0x0346, kXEnd = 0x0348, kYEnd = 0x034A;
constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
constexpr uint16_t kScaling = 0x0401, kScale = 0x0404, kUnscaled = 0x10;
constexpr uint16_t kCropX = 0x0408, kCropY = 0x040A, kCropWidth = 0x040C, kCropHeight = 0x040E;
// The board's crop pair list: its column and row skip.
constexpr uint16_t kBoardLeft = 0, kBoardTop = 2;
// The board's readout mode, its stream register and the bridged sensor
// write of the stop.
constexpr uint16_t kReadout = sonyboard::kReadoutMode, kStream = ioboard::kStream;
constexpr uint16_t kStopRegister = 0x00, kStopValue = 3;

// The exposure of `timeUs` with a line of `line` clocks (480 a
// microsecond) in a window `height` rows high: the integration lines (at
// least 8), the frame length (height + 90 until the lines reach height +
// 68, then lines + 22) and the halvings that bring a frame above 65000
// lines within it, both numbers halved each time.
struct Exposure {
  uint32_t lines, frame, shift;
};
Exposure ExposureOf(uint32_t timeUs, int32_t line, uint32_t height);

// The gain code of `percent`: (1 - 100 / g) x 1024 truncated, in 10 bits.
uint16_t GainCodeOf(uint16_t percent);

// Line lengths by speed level (0 to 2; others take `other`), each added to
// the window's width (fast link) or ten times it (slow link) in 16 bits, by
// mode; at high bit depth the fast link's full frame takes its own, the
// slow link doubles the value (at most 0xFFFF). At least `least`, or
// `leastHigh` in the full frame at high bit depth.
struct Lines {
  int32_t fast[3][3];
  int32_t fastHighFull[3];
  int32_t slow[3][3];
  uint16_t other, least, leastHigh;
};
uint16_t LineOf(const Lines& lines, uint16_t level, uint8_t mode, bool fast, bool high, uint16_t width);

// The sensor's window of a w x h output at x, y in mode `mode`: its first
// and last column and row. It reads 8 more columns and rows than the output;
// binned by 2 its first column is 2x - 8 (0 at x = 0), by 4 it is 4x - 32
// (0 at x = 0 or 4). In 16 bits.
struct Window {
  uint16_t xs, ys, xe, ye;
};
Window WindowOf(uint8_t mode, uint16_t w, uint16_t h, uint16_t x, uint16_t y);

}  // namespace vantrel::sensor577b

namespace vantrel {

struct Sensor577bDesc {
  SonyBoardSensor board;  // the open; the line length before the first speed
  uint16_t fullWidth, fullHeight;
  sensor577b::Lines lines;
  // The start's lists: clocks and set-up (a failure ends the start), the
  // image quality (its result not looked at); the readout lists by mode.
  RowTable clocks, setup, quality;
  RowTable modes[3];
  uint16_t bayer, demosaic;  // the board processor's set-up
  FrameRead frames;
};

}  // namespace vantrel
