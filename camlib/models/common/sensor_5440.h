// The 5440 x 3648 Sony sensor that two board generations carry: its set-up
// program and its level and restart group, written through the bridge
// registers (page 0 holds the shutter, gain, readout mode and restart).
#pragma once

#include <array>

#include "models/boards/io_board.h"

namespace vantrel::sensor5440 {

constexpr RegRow kSetup[] = {
    Page(0, 0x58, 0x37), Page(0, 0x5A, 0x2B), Page(3, 0x12, 0x11), Page(3, 0x55, 0x00), Page(3, 0x81, 0x00),
    Page(5, 0x2E, 0x02), Page(5, 0x30, 0x0B), Page(5, 0x31, 0x0B), Page(5, 0x32, 0x0B), Page(5, 0x33, 0x0B),
    Page(5, 0x34, 0x0B), Page(5, 0x35, 0x0B), Page(5, 0x3F, 0x1D), Page(5, 0x41, 0x1D), Page(5, 0x45, 0x00),
    Page(5, 0x49, 0x02), Page(5, 0x4B, 0x00), Page(5, 0x55, 0x02), Page(5, 0x63, 0x05), Page(5, 0xA4, 0x00),
    Page(5, 0xA5, 0x07), Page(5, 0xAA, 0x00), Page(5, 0xD1, 0x16), Page(5, 0xD2, 0x15), Page(5, 0xD3, 0x14),
    Page(6, 0x5C, 0x01), Page(6, 0x5E, 0x01),
};
static_assert(sizeof(kSetup) / sizeof(kSetup[0]) == 27, "the set-up has 27 writes");

// The set-up of the boards with an I/O block: the shared rows, then the
// sensor's output on (page 0 0x02).
inline constexpr std::array<RegRow, 28> kSetupOutputOn = [] {
  std::array<RegRow, 28> rows{};
  for (size_t i = 0; i < std::size(kSetup); ++i) rows[i] = kSetup[i];
  rows[27] = Page(0, 0x02, 0x00);
  return rows;
}();

// Levels and the window's row registers cleared, then the sensor restarted
// (page 0 registers 0x00 and 0x01).
constexpr RegRow kLevels[] = {
    Page(0, 0x08, 0x00), Page(0, 0x0D, 0x00), Page(0, 0x0E, 0x00), Page(0, 0x0F, 0x00),
    Page(0, 0x10, 0x00), Page(0, 0x11, 0x00), Page(0, 0x1A, 0x00), Page(0, 0x45, 0x01),
    Page(0, 0x6F, 0x00), Page(0, 0x70, 0x00), Page(0, 0x71, 0x00), Page(0, 0x72, 0x00),
};

// The levels and window rows the boards with an I/O block clear before the
// restart (the first level 0x1A at 1, the black level 0x45 at 4).
constexpr RegRow kIoLevels[] = {
    Page(0, 0x08, 0x00), Page(0, 0x0D, 0x00), Page(0, 0x0E, 0x00), Page(0, 0x0F, 0x00),
    Page(0, 0x10, 0x00), Page(0, 0x11, 0x00), Page(0, 0x1A, 0x01), Page(0, 0x45, 0x04),
    Page(0, 0x6F, 0x00), Page(0, 0x70, 0x00), Page(0, 0x71, 0x00), Page(0, 0x72, 0x00),
};

// The levels and window rows the later boards with an I/O block clear
// before the restart (the first level 0x1A and the black level 0x45 at 1).
constexpr RegRow kLaterIoLevels[] = {
    Page(0, 0x08, 0x00), Page(0, 0x0D, 0x00), Page(0, 0x0E, 0x00), Page(0, 0x0F, 0x00),
    Page(0, 0x10, 0x00), Page(0, 0x11, 0x00), Page(0, 0x1A, 0x01), Page(0, 0x45, 0x01),
    Page(0, 0x6F, 0x00), Page(0, 0x70, 0x00), Page(0, 0x71, 0x00), Page(0, 0x72, 0x00),
};

// The readout program of the full resolution on the later boards, and
// those of the 4096 x 2160 crop and of binning by 2 and by 3: page 0
// registers 0x03 to 0x07.
constexpr uint8_t kFullReadout[5] = {0x00, 0x00, 0x03, 0x10, 0x00};
constexpr uint8_t kBinnedReadouts[3][5] = {
    {0x00, 0x54, 0x41, 0x00, 0x00}, {0x22, 0x19, 0x11, 0x50, 0x00}, {0x33, 0x2E, 0x18, 0x10, 0x00}};

// Shutter (page 0 registers 0x0B, 0x0C) and gain (0x09, 0x0A).
constexpr uint8_t kShutterLow = 0x0B, kShutterHigh = 0x0C, kGainLow = 0x09, kGainHigh = 0x0A;

// More of page 0: the operating state (3 standby, 2 then 0 to restart, 0x10
// a long exposure's readout), the start of streaming, the output, the
// first of the five readout-mode registers, the exposure's trigger (1 for a
// long exposure), a level cleared at start-up, the black level, and the row
// window: the first row (8 + 4 bits) and the rows' centring offset (8 + 3).
constexpr uint8_t kOperation = 0x00, kStreaming = 0x01, kOutput = 0x02, kReadoutMode = 0x03, kExposureTrigger = 0x08,
                  kLevel1A = 0x1A, kBlackLevel = 0x45, kRowFirst = 0x6F, kRowFirstHigh = 0x70, kRowOffset = 0x71,
                  kRowOffsetHigh = 0x72;

// The fan-cooled boards' sensor start: 100 ms, the sensor in standby, 10 ms,
// the set-up; and the restart into streaming.
inline constexpr std::array<RegRow, 30> kWakeAndSetup = [] {
  std::array<RegRow, 30> rows{Pause(100), Page(0, kOperation, 0x03), Pause(10)};
  for (size_t i = 0; i < std::size(kSetup); ++i) rows[3 + i] = kSetup[i];
  return rows;
}();
constexpr RegRow kRestartRows[] = {Page(0, kOperation, 0x02), Pause(10), Page(0, kOperation, 0x00), Pause(30),
                                   Page(0, kStreaming, 0x11)};

}  // namespace vantrel::sensor5440
