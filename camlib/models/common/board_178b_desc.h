// The I/O-line board of chip 0x178B: the sensor on the board's Sony I2C
// master (16-bit addresses, lists of request 0xDB held by 0x3007), lines of
// 27 MHz, 27 I/O ticks a microsecond, the board's own frame length, line
// length, window and acquisition gate, the burst time of the trigger count
// beside each exposure. Its open (board178b::kOpen) serves the other
// models on boards of this chip too. Board178bDesc holds the sensor's
// start-up lists and sizes; the sensor reading it (board_178b.cpp) is
// compiled once, carried by the generic camera. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board178b_map.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace board178b {

// The open: the transport, then chip 0x178B in board register 0xFFFF every
// 100 ms (2 s at most), the board's version byte, the version word from
// 0xFEFF (its read's result the open's).
inline constexpr BoardChipCheck kOpen = [] {
  BoardChipCheck c{0xFFFF, 0x178B, 100, 0, true, 0xFEFF};
  c.boardVersionAfter = true;
  return c;
}();

constexpr double kClockMHz = 27.0;
constexpr uint64_t kFrameClock10 = 270000000;  // the line clock in 0.1 Hz
constexpr uint32_t kSlowestFrame = 131070;     // the slowest rate's frame at the base line
constexpr uint32_t kBurstLines = 2128;         // the burst time's lines beyond the triggered frames

// Sensor registers: the hold, standby, start, gain (low, high), shutter
// (three bytes, 17 bits), the window's switches and its four values in
// quarter units (low byte, then the rest).
namespace sensor {
constexpr uint16_t kHold = 0x3007, kStandby = 0x3009, kStart = 0x3000;
constexpr uint16_t kGain = 0x301F, kShutter = 0x3034;
constexpr uint16_t kWindowOn[2] = {0x31A5, 0x31A4};
constexpr uint16_t kLeft = 0x319C, kTop = 0x31A0, kWidth = 0x319E, kHeight = 0x31A2;
}  // namespace sensor

// Board registers beyond ioboard::'s: the start-up's switch, the burst
// time (bits 32-47, 16-31, 0-15), the shutter's copy (board178b_map.h)
// and the acquisition gate's values.
constexpr uint16_t kBurstTop = ioboard::kFramePeriodHigh, kBurstLow = ioboard::kFramePeriodLow;
constexpr uint16_t kGateFree = 0xFFFF, kGateStopped = 0, kGateTriggered = 2;

}  // namespace board178b

struct Board178bDesc {
  SonyIoSensor io;  // the open, the region rule
  uint16_t fullWidth, fullHeight;
  uint16_t baseLine[2];  // the line at 100 % on a fast link and on USB 2.0
  // The shortest frame: 4 x the window's rows and this margin.
  uint32_t frameMargin;
  // The start-up's Sony lists: two whose failure ends it (5 ms after each),
  // a third whose failure ends it, and one after the board's switch whose
  // result is not looked at.
  RowTable listA, listB, listC, listD;
  // The window's extra quarter units beyond 4 x width and 4 x height.
  uint16_t windowExtra[2];
};

// The camera of such a board, opened through `path`.
ICam* NewBoard178bCamera(const Board178bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Board178bDesc& kDescription>
inline constexpr auto Board178bFactory = DescribedModel<NewBoard178bCamera, kDescription>;

}  // namespace vantrel
