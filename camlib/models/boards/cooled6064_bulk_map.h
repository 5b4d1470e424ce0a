// The registers of the cooled board of chip 0x1291 without I/O lines that
// carries the 6064 x 4040 sensor behind its bridge (ATR3CMOS24500KPA), in
// bulk lists: the gate, readout and crop it shares with the 27 MHz boards
// (board27_map.h), the sample width, the frame memory and stream of the
// I/O-line boards (io_board.h), and its own standby word, pacing, the full
// readout's switch, the board's timing of long trigger exposures, the frame
// in line clocks, the sensor's clock and the low-noise clock. Description
// data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/cooled_bulk_map.h"
#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::cooled6064bulk {

using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kFrameHigh, board27::kFrameLow;
using board27::kGate;  // 0: no frames, 0xFFFF free running, n: n frames
using board27::kLineLength;
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth;
constexpr uint16_t kReadout = board27::kReadoutMode;  // the resolution's binning mode
constexpr uint16_t kStandby = 0x1000;                 // the sensor's standby word, as its bridge record
constexpr uint16_t kPacing = 0x1A00;
constexpr uint16_t kFullReadout = 0x1F02;                       // 2 at the unbinned resolution
constexpr uint16_t kBoardTiming = 0x1F03;                       // 1: the board times a long trigger exposure
constexpr uint16_t kFrameClocks[3] = {0x1F05, 0x1F06, 0x1F07};  // bits 32-47, 16-31, 0-15
constexpr uint16_t kSensorClock = 0x1F08;
constexpr uint16_t kLongClocks[3] = {0x1F0A, 0x1F0B, 0x1F0C};  // the long exposure's, the same way
constexpr uint16_t kLowNoiseClock = 0x1FDF;                    // 1: the line clock halved
constexpr uint16_t kLight = cooledreg::kLight;
constexpr uint16_t kStream = ioboard::kStream;

}  // namespace vantrel::cooled6064bulk
