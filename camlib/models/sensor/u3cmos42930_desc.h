// The 7904 x 5432 large-format sensor of U3CMOS42930KMA on the board of
// chip 0x0806 (boards/board0806_map.h): its line clock and size, the
// board's readout beyond the window, the link training, the start-up's
// lists, the speed levels' lines and the gain's steps. Data only:
// sensor/sensor_42930.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/board0806_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::group17::u3cmos42930kma {

// The board's line clock.
inline constexpr double kLineClockMHz = 41.67;
inline constexpr uint16_t kWidth = 7904, kHeight = 5432;
// Rows the board reads beyond the window.
inline constexpr uint32_t kReadoutExtraRows = 4;
// Capabilities from FPGA version 0x100 on: the trigger reload.
inline constexpr uint16_t kCapsVersion = 0x100;

namespace reg = board0806;

// Link training: at most five attempts of 10 ms each.
inline constexpr uint16_t kTrainings = 5, kTrained = 1;
inline constexpr uint32_t kTrainWaitMs = 10;
inline constexpr uint16_t kFreeRun = 0xFFFF;

// The sensor's set-up after the training, every row's result looked at.
inline constexpr RegRow kSetup[] = {
    {reg::kSensorSetup, 0x22},     Pause(10), {reg::kSensorSetup + 1, 0xF3}, Pause(10),
    {reg::kSensorSetup + 2, 0x5C}, Pause(10), {reg::kReadoutStart, 1},       {reg::kCommit, 1},
    {reg::kSensorSelect, 0}};
// After the window: the board's readout and the stream.
inline constexpr RegRow kRun[] = {{reg::kLineExtra, 0}, {reg::kReadout, 0}, {ioboard::kStream, 1}};

// A speed level's line length (the exposure's divisor) and the board's
// line value.
struct SpeedLine {
  uint32_t lineLength;
  uint16_t lineValue;
};
// By level (0 to 3, higher levels as 3) on the USB 3 row, then with more
// than 8 bits a sample; the same on the USB 2.0 row.
inline constexpr SpeedLine kSpeedLines[2][2][4] = {
    {{{1670, 770}, {1430, 530}, {1160, 260}, {910, 10}}, {{2730, 1830}, {2470, 1570}, {1965, 1065}, {1680, 780}}},
    {{{14835, 13935}, {14835, 13935}, {9980, 9060}, {9960, 9060}},
     {{31650, 22650}, {31650, 22650}, {29430, 20430}, {29430, 20430}}}};
inline constexpr uint32_t kInitialLineLength = 910;

// Gain in percent: the step of the highest threshold reached (4 below 230).
inline constexpr uint16_t kGainThresholds[] = {230, 270, 300, 330, 370, 400, 430, 470, 500, 530, 570, 600};
inline constexpr uint16_t kFirstGainStep = 4;

}  // namespace vantrel::group17::u3cmos42930kma
