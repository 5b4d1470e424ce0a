// The registers of the I/O-line board with frame memory of the cooled
// 1920 x 1200 sensor of chip 0x2110, beyond the I/O-line boards' names
// (io_board.h, wide_io_map.h): the board run on or stopped, the resolution,
// the frame's period in three words, the window the board cuts out of the
// mode's frame, the conversion gain, the exposure's four-line words, its
// clocks and the idle time after it, a sequencer entry's sensor timing,
// frame period and clocks (its cooler: iolinecooler::kCooled2110Board).
// Many sit where the other I/O-line boards keep other registers.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"

namespace vantrel::io2110board {

constexpr uint16_t kRun = 0x0100;  // 0 stopped, 0xFFFF running on
constexpr uint16_t kResolution = ioboard::kBinning;
// The frame's period in 27 MHz ticks: top, high and low word.
constexpr uint16_t kFrameTop = 0x0700, kFrameHigh = 0x0500, kFrameLow = 0x0600;
// The window cut out of the mode's frame: width and left edge in units of
// 4 columns, height and top in rows.
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropTop = 0x0B00;
constexpr uint16_t kCgMode = 0x0C00;
// Four lines of the exposure (high, low), the exposure's clocks (high,
// low) and the idle time after it (top, high, low).
constexpr uint16_t kFourLinesHigh = ioboard::kShutterHigh, kFourLinesLow = ioboard::kShutterLow;
constexpr uint16_t kExposureHigh = wideio::kExposureMid, kExposureLow = wideio::kExposureLow;
constexpr uint16_t kIdleTop = wideio::kReadoutTop, kIdleHigh = wideio::kReadoutMid, kIdleLow = wideio::kReadoutLow;
// A sequencer entry: the sensor's half line, frame length, the rows after
// it and the frame length + 4, its exposure, the frame period (top, high,
// low), the clocks (top, high, low), the coarse and fine gain.
constexpr uint16_t kSeqHalfLine = 0xEC62, kSeqFrame = 0xEC63, kSeqAfterFrame = 0xEC64, kSeqVts = 0xEC67;
constexpr uint16_t kSeqExposure = 0xEC66, kSeqFrameTop = 0xEC65, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqClocksTop = 0xEC44, kSeqClocksHigh = 0xEC45, kSeqClocksLow = 0xEC46;
constexpr uint16_t kSeqCoarse = wideio::kEntryGain, kSeqFine = wideio::kEntryGainLow;

}  // namespace vantrel::io2110board
