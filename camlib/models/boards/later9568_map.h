// The registers of the later revision of the cooled 9568 x 6380 cameras'
// board without I/O lines (chip 0x1291), renumbered from the first
// revision's (first9568_map.h): the gate, the frame, its time and the line,
// the crop, the sample width and the full readout's sample mode, the
// long-exposure state, the start code, the readout, the timing unit and the
// firmware's version; its
// frame memory keeps the I/O-line board's places (io_board.h) with its
// whole size at 0xBC00 / 0xBE00. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::later9568board::reg {
constexpr uint16_t kGate = 0x0100;  // 0 stops, n frames, 0xFFFF free running
constexpr uint16_t kReadout = 0x0400;
constexpr uint16_t kFrameHigh = 0x0500, kFrameLow = 0x0600;
constexpr uint16_t kLine = 0x0700;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropCode = 0x0B00;
constexpr uint16_t kSampleWidth = 0x1A00;
constexpr uint16_t kFullReadout = 0x1F02;   // the full readout's sample mode
constexpr uint16_t kLongExposure = 0x1F03;  // 1 while a long exposure is served
constexpr uint16_t kStartCode = 0x1F04;
// The frame time, bits 32-47, 16-31 and 0-15.
constexpr uint16_t kFrameTimeTop = 0x1F05, kFrameTimeHigh = 0x1F06, kFrameTimeLow = 0x1F07;
constexpr uint16_t kTimingUnit = 0x1F08;  // on before the sensor starts
constexpr uint16_t kFirmware = 0xFE00;    // the firmware's version word, read at the open
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytesLow = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryLow = 0xBC00, kMemoryHigh = 0xBE00;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
}  // namespace vantrel::later9568board::reg
