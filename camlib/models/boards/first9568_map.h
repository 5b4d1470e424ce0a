// The registers of the first board of the cooled 9568 x 6380 cameras
// without I/O lines (chip 0x1291), which also carries the 6064 x 4040
// sensor, under the names its cameras give them: the gate, the readout
// index and mode, the sample width and the full readout's sample mode, the
// frame, its time and the line, the crop, the heater, the TEC's target, the
// temperature, the flush strobe, the long-exposure state, the start and its
// code, the low-noise switch. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::first9568board::reg {
constexpr uint16_t kGate = ioboard::kGate;  // 0 stops, n frames, 0xFFFF free running
constexpr uint16_t kReadoutIndex = 0x0400;  // 1 once the chip answered
constexpr uint16_t kHeater = 0x2500, kHeaterLevel = 0x2700;
constexpr uint16_t kTarget = 0x4800;
constexpr uint16_t kTemperature = 0x8800;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kLongExposure = 0xB600;  // 1 while a long exposure is served
constexpr uint16_t kStart = 0xEE00;
constexpr uint16_t kStartCode = 0xBF00;  // 0x9E at start-up
constexpr uint16_t kLowNoise = 0xDF00;   // 1: lines of half the clock (the 6064 x 4040 sensor's low noise)
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the resolution's programme
constexpr uint16_t kFullReadout = 0x0300;               // the full readout's sample mode
constexpr uint16_t kSampleWidth = 0x1D00;               // the sample width's code
constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
// The frame time, bits 32-47, 16-31 and 0-15.
constexpr uint16_t kFrameTimeTop = 0x4400, kFrameTimeHigh = 0x4500, kFrameTimeLow = 0x4600;
constexpr uint16_t kLine = ioboard::kLineLength;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft;
// This board takes the crop's code (top and mode in one word) where the I/O
// board takes the crop's top.
constexpr uint16_t kCropCode = ioboard::kCropTop;
}  // namespace vantrel::first9568board::reg
