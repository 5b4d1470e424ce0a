// The cooled monochrome 2112 x 264 sensor of ATR3CMOS00560KMA, timed
// entirely by its board's registers (boards/board27_map.h): its clocks and
// exposure tick, the column offset, the frame memory in 16-bit words, the
// board's registers it writes, the timing set of its start-up and its bin
// factors. Its frame memory's registers are the I/O-line board's
// (ioboard::kSlots on), counting 16-bit words. Data only:
// sensor/sensor_00560.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::group04::atr3cmos00560kma {

constexpr uint32_t kWidth = 2112;
constexpr double kClockMHz = 50.0;  // the I/O clock
constexpr double kTickMHz = 100.0;  // the trailer's tick counter
constexpr uint32_t kTickNs = 20;    // an exposure tick
constexpr uint16_t kColumnOffset = 4;
constexpr uint32_t kFrameTrailerWords = 2056;  // a frame's 16-bit words in memory beyond its pixels
constexpr uint32_t kMemoryWords = 256000000;

namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kBinning = 0x1F1B;
constexpr uint16_t kExposureLow = 0xEC10;
}  // namespace reg

// The lines binned into one by resolution index: the last bins them all.
constexpr uint16_t kBinFactors[] = {1, 2, 4, 8, 16, 32, 64, 265};

// The sensor's timing and the board's set-up, sent as board records.
inline constexpr RegRow kTimingSet[] = {
    {0x1F1C, 1},      {0x1F1E, 1},      {0x1F1F, 4},   {0x1F40, 500}, {0x1F41, 250}, {0x1F42, 250}, {0x1F43, 250},
    {0x1F44, 250},    {0x1F45, 250},    {0x1F46, 500}, {0x1F47, 200}, {0x1F48, 0},   {0x1B00, 1},   {0x1F27, 0x0864},
    {0x1F28, 0x07D0}, {0x1F29, 0x07D0}, {0x1F07, 50},  {0x1F08, 20},  {0x1F09, 50},  {0x1F0A, 100}, {0x1FA1, 50},
    {0x1FA2, 3},      {0x1FA4, 5},      {0x1FA5, 2},   {0x1FA6, 2},   {0x1FA7, 30},  {0x1FA8, 10},  {0x1FA9, 35},
    {0x1FAA, 5},      {0x1F1A, 1},      {0x2A00, 30},  {0x8000, 2},   {0x1F06, 0},   {0x0F00, 1},   {0x1A00, 50000},
};

}  // namespace vantrel::group04::atr3cmos00560kma
