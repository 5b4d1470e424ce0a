// The registers of the board of chip 0x462A of ITCMOS02070KPB beyond the
// I/O-line board's (io_board.h) and under the names its camera gives them:
// the frame length, the packets, the line, the ISP path, the exposure
// ticks, the frame's time in three words, and a sequencer entry's ticks,
// shutter, frame length and shutter time. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::board462a {

constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
// The packets' rest and whole count in one word, then the packets a frame.
constexpr uint16_t kPacketLayout = ioboard::kPackets, kPacketCount = ioboard::kPacketsHigh;
constexpr uint16_t kLine = ioboard::kLineLength;
constexpr uint16_t kIspOn = ioboard::kStream;  // 1: the board's ISP path on
// The I/O block's trigger flag and line pace, the exposure in ticks and the
// shutter time L x SHS.
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kPace = ioboard::kLinePace;
constexpr uint16_t kTicksHigh = ioboard::kExposureHigh, kTicksLow = ioboard::kExposureLow;
// The frame time L x VMAX: bits 32-47, 16-31, 0-15.
constexpr uint16_t kFrameTime[3] = {ioboard::kFramePeriodHigh, ioboard::kExposureOffset, ioboard::kFramePeriodLow};
// A sequencer entry: its ticks (high, low), shutter, frame length (high,
// low) and shutter time (high, low).
constexpr uint16_t kEntryTicks[2] = {ioboard::kSequencerTimeHigh, ioboard::kSequencerTimeLow}, kEntryShutter = 0xEC43;
constexpr uint16_t kEntryFrameHigh = 0xEC45, kEntryFrameLow = 0xEC44, kEntryShutterTime[2] = {0xEC38, 0xEC39};

}  // namespace vantrel::board462a
