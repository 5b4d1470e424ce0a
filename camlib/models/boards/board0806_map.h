// The registers of the board of chip 0x0806 of U3CMOS42930KMA beyond the
// I/O-line board's (io_board.h): the chip identifier it answers, the sensor's
// set-up and gain words, the link training, the lines of the exposure and the
// line value, the readout's start, its extra lines and its ticks, the reset
// pulsed at the stop, the frame memory's hold and the sensor's select.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::board0806 {

constexpr uint16_t kChipId = 0x0806;
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kSensorSetup = 0x1103;  // three set-up words from here on
constexpr uint16_t kGainCode = 0x1115, kGainStep = 0x1116;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPacketsLow = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kTrain = 0x7000;
constexpr uint16_t kCommit = 0x7200;
constexpr uint16_t kRelease = 0x7400;  // 0xFFFF: free running
constexpr uint16_t kLinesLow = 0x7600;
constexpr uint16_t kLineValue = 0x7800;
constexpr uint16_t kLinesHigh = 0x7C00;
constexpr uint16_t kTrainState = 0x7E00;  // 1 once trained
constexpr uint16_t kReadoutStart = 0x8000;
constexpr uint16_t kReadout = 0x8400, kLineExtra = 0x8800;
constexpr uint16_t kReset = 0x8A00;  // pulsed at the stop
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kMemoryHold = 0xE800;
constexpr uint16_t kSensorSelect = 0xEB00;
constexpr uint16_t kReadoutTicksHigh = ioboard::kFramePeriodHigh, kReadoutTicksLow = ioboard::kFramePeriodLow;

}  // namespace vantrel::board0806
