// The registers of the board of chip 0x1291 with I/O lines that carries the
// cooled 9568 x 6380 sensor (ATR3CMOS61040KPA, ATR3CMOS61040KMB) beyond the
// I/O-line board's (io_board.h), under the names its cameras give them: the
// sensor's power and clock, the readout, the start's last word, the trigger
// reset and state, the mixed flag, the line pace, the exposure's ticks, the
// shutter's time, the fixed delay, the frame period, a sequencer entry's, the
// filters, the gamma stage, the uptime counter and the chamber's sensor's
// request. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::cooled9568::reg {
constexpr uint16_t kSensorPower = 0x0300;  // 1 before the sensor starts
constexpr uint16_t kReadout = 0x2000;      // the readout: 0 full 16-bit, 1 full 8-bit, 2 to 4 binned
constexpr uint16_t kSensorClock = 0xBF00;  // 0x9E at start-up
constexpr uint16_t kStartDone = 0xBE00;    // 14, the last write of the start-up
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kTriggerState = 0xB600;  // 1 while a long exposure is armed
constexpr uint16_t kMixedTrigger = 0xEC30;
constexpr uint16_t kLinePace = ioboard::kLinePace;
// The exposure's ticks (bits 32-47, 16-31, 0-15), the shutter's time in
// ticks, the fixed delay of 766 lines and the frame period less 0.3 s.
constexpr uint16_t kTicksTop = 0xEC05, kTicksHigh = 0xEC06, kTicksLow = 0xEC10;
constexpr uint16_t kShutterTimeHigh = 0xEC2A, kShutterTimeLow = 0xEC2B;
constexpr uint16_t kDelayTop = 0xEC24, kDelayHigh = 0xEC29, kDelayLow = 0xEC25;
constexpr uint16_t kPeriodTop = 0x4400, kPeriodHigh = 0x4500, kPeriodLow = 0x4600;
// A sequencer entry's ticks, shutter, frame (low, high), shutter time and
// gain code (twice).
constexpr uint16_t kSeqTicksHigh = 0xEC41, kSeqTicksLow = 0xEC42, kSeqShutter = 0xEC43;
constexpr uint16_t kSeqFrameLow = 0xEC44, kSeqFrameHigh = 0xEC45;
constexpr uint16_t kSeqShutterTimeHigh = 0xEC38, kSeqShutterTimeLow = 0xEC39;
constexpr uint16_t kSeqGain = 0xEC53, kSeqGainB = 0xEC54;
constexpr uint16_t kSharpen = 0xBC00, kSharpenB = 0xBD00;
constexpr uint16_t kGammaStage = 0xFA00;
// The board's uptime counter, four words from this one (high) on.
constexpr uint16_t kUptimeFirst = 0x1F05;
// The chamber's sensor: the board's request that reads it, and its index.
constexpr uint8_t kChamberRequest = 0x3D;
constexpr uint16_t kChamberIndex = 0xFD;
}  // namespace vantrel::cooled9568::reg
