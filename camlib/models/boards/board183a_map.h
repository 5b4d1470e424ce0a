// The registers of the I/O-line board of chip 0x183A with the stream gate
// 0x0A00 (U3CMOS19850KMA and U3CMOS19850KPA) beyond the I/O-line board's
// (io_board.h) and under the names its cameras give them: the chip identifier
// it answers, the stream gate (0 held, 0xFFFF running), the readout mode, the
// board's timing flag, the legacy real-time switch, the packets of a row and
// of the frame, the sharpening, the colour board's second shutter pair and a
// sequencer entry's shutter, frame length (low word first in the registers'
// order) and shutter clocks. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::board183a {

constexpr uint16_t kChipId = 0x183A;
constexpr uint16_t kGate = ioboard::kGate, kMode = sonyboard::kReadoutMode, kTimingFlag = 0xEC32,
                   kLegacyRealtime = ioboard::kRealtime;
constexpr uint16_t kRowPackets = ioboard::kPackets, kFramePackets = ioboard::kPacketsHigh;
constexpr uint16_t kSharpen1 = 0x4200, kSharpen2 = 0x4300;
constexpr uint16_t kShutterLinesHigh = 0xEC33, kShutterLinesLow = 0xEC34;
constexpr uint16_t kEntryShutter = 0xEC43, kEntryFrameHigh = 0xEC45, kEntryFrameLow = 0xEC44;
constexpr uint16_t kEntryClocksHigh = 0xEC38, kEntryClocksLow = 0xEC39;

}  // namespace vantrel::board183a
