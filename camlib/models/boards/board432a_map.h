// The registers of the I/O-line board of chip 0x432A (U3CMOS01760KMA and
// U3CMOS01760KPA) beyond the I/O-line board's (io_board.h) and under the
// names its cameras give them: the chip identifier it answers, the board's
// fixed part of the exposure, the read-out wait, the loop period, the shutter
// line and the two strobe delays, each high word first; the board's settle
// value beside the line, the timing's start flag, the legacy real-time
// switch, the packets of a row and of the frame, the crop's left column and
// top row, and the colour board's colour settings at start-up and its
// sharpening. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::board432a {

constexpr uint16_t kChipId = 0x432A;
constexpr uint16_t kFixed = ioboard::kExposureOffset;
constexpr uint16_t kWaitHigh = ioboard::kFramePeriodHigh, kWaitLow = ioboard::kFramePeriodLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow;
constexpr uint16_t kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kStrobeStartHigh = 0xEC1C, kStrobeEndHigh = 0xEC20;
constexpr uint16_t kSettle = ioboard::kLinePace;
constexpr uint16_t kTimingStart = 0xEC32;
constexpr uint16_t kLegacyRealtime = ioboard::kRealtime;
constexpr uint16_t kPacketTail = ioboard::kPackets, kPackets = ioboard::kPacketsHigh;
// The crop's left column and top row.
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 0x23;
constexpr uint16_t kColour1 = 0x9000, kColour2 = 0x9200;
constexpr uint16_t kSharpen1 = 0x4A00, kSharpen2 = 0x4C00;

}  // namespace vantrel::board432a
