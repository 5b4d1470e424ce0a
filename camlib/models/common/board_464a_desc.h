// The I/O-line board of chip 0x464A with frame memory: the sensor written
// one register at a time over the board's Sony I2C master (request 0x26),
// the board timing lines and frames itself (its own line length, frame
// length and window), lines and I/O time in ticks of 50 MHz, the exposure's
// board timing (shutter time and the time to the frame's end) beside the
// sensor's shutter. Board464aDesc holds the sensor's start-up tables, its
// sizes and lines; the sensor reading it (board_464a.cpp), on the generic
// camera's I/O-line board, is compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace board464a {

// The open: the transport, then chip 0x464A in board register 0xFF00 every
// 100 ms (2 s at most), the controller level byte, the version word from
// 0xFE00 (its read's result the open's).
inline constexpr BoardChipCheck kOpen = [] {
  BoardChipCheck c{0xFF00, 0x464A, 100, 0, true, 0xFE00};
  c.boardVersionAfter = true;
  return c;
}();

constexpr double kClockMHz = 50.0;
constexpr uint64_t kFrameClock10 = 500000000;  // the line clock in 0.1 Hz
constexpr uint32_t kSlowestFrame = 0xFFF9;     // the slowest rate's frame at the base line
constexpr uint32_t kFrameMargin = 6;           // lines a frame keeps beyond the exposure
constexpr uint32_t kShutterTimeLines = 2400;   // lines the board's shutter time counts beyond the shutter

// Sensor registers: standby, the group hold, the sensor's stop, the
// sample width (two), the shutter (three bytes, 20 bits), the gain (low, 3
// high bits); the window: its switch, the horizontal start, width, height
// (two copies), vertical start, its three cleared registers, the short
// window's switch and its end row.
namespace sensor {
constexpr uint16_t kStandby = 0x3000, kHold = 0x3001, kStop = 0x3002;
constexpr uint16_t kWidth[2] = {0x3050, 0x319D};
constexpr uint16_t kShutter = 0x3058, kGain = 0x30E8;
constexpr uint16_t kWindowMode = 0x3018, kLeft = 0x302C, kWindowWidth = 0x302E;
constexpr uint16_t kHeight = 0x3056, kHeightCopy = 0x3076, kTop = 0x3074;
constexpr uint16_t kCleared[3] = {0x30C6, 0x30C7, 0x30CF};
constexpr uint16_t kTall = 0x30CE, kEndRow = 0x30D8;
}  // namespace sensor

// Board registers: the run switch and its values, the start-up's clear, the
// frame length (high, low), the line length, the window (width / 4,
// height, and its two fixed values), the exposure's board timing.
constexpr uint16_t kRun = board27::kGate, kRunFree = 0xFFFF, kRunStopped = 0;
constexpr uint16_t kStartClear = board27::kReadoutMode;
constexpr uint16_t kFrameHigh = board27::kFrameHigh, kFrameLow = board27::kFrameLow, kLine = board27::kLineLength;
constexpr uint16_t kWindowWidth = board27::kCropWidth, kWindowHeight = board27::kCropHeight,
                   kWindowFixed[2] = {0x0A00, 0x0B00};
constexpr uint16_t kTicksHigh = wideio::kExposureMid, kTicksLow = wideio::kExposureLow;
constexpr uint16_t kShutterTimeHigh = ioboard::kShutterHigh, kShutterTimeLow = ioboard::kShutterLow;
constexpr uint16_t kRestTime[3] = {wideio::kReadoutTop, wideio::kReadoutMid,
                                   wideio::kReadoutLow};  // bits 32-47, 16-31, 0-15
// The sequencer entry's registers: ticks (high, low), shutter (low 16 bits,
// bits 16-19), frame (high, low), shutter time (high, low) and gain.
namespace seq {
constexpr uint16_t kTicksHigh = 0xEC44, kTicksLow = 0xEC46, kShutter = 0xEC48, kShutterTop = 0xEC47;
constexpr uint16_t kFrameHigh = 0xEC49, kFrameLow = 0xEC4A, kTimeHigh = wideio::kEntryShutterHigh,
                   kTimeLow = wideio::kEntryShutterLow;
constexpr uint16_t kGain = wideio::kEntryGainLow;
}  // namespace seq

}  // namespace board464a

struct Board464aDesc {
  SonyIoSensor io;  // the open, the region rule
  uint16_t fullWidth, fullHeight;
  uint16_t baseLine[2][2];  // the line at 100 %: {8 bits, high bit depth} on a fast link, on USB 2.0
  // The line and shortest frame before the first bandwidth is set.
  uint16_t firstLine, firstMinFrame;
  uint32_t frameMargin;  // the shortest frame: the window's rows and this margin
  // The window's offsets in the sensor: columns, rows, width and height
  // beyond the window, the end row's beyond height and start, the end
  // row's limit, the height from which the tall window's value is set and
  // that value; the board's two fixed window values.
  uint16_t left, top, extraWidth, extraHeight, endExtra, endLimit, tallFrom, tallValue;
  uint16_t boardWindow[2];
  // The start-up's sensor tables, each ending the start-up when it fails
  // (T1 and T2 before the sample width and window, T3 and T4 after).
  RowTable t1, t2, t3, t4;
  uint16_t bayer, demosaic;  // the on-board processor's codes
};

// The generic camera of such a board, opened through `path`.
ICam* NewBoard464aCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Board464aDesc& kDescription>
inline constexpr auto Board464aFactory = DescribedModel<NewBoard464aCamera, kDescription>;

// The same sensor on the later gated board (board_464a_gated.cpp): no
// frame memory, the stream gated at 0x0A00, lines in 0x8000 beside the
// board's pace, frames in 0x4000/0x5000, the window in 0xA200 to 0xA800,
// the trailer's ticks at 103.846 MHz, no sequencer.
ICam* NewBoard464aGatedCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Board464aDesc& kDescription>
inline constexpr auto Board464aGatedFactory = DescribedModel<NewBoard464aGatedCamera, kDescription>;

}  // namespace vantrel
