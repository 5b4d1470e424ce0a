// The registers of the cooled 8256 x 5616 sensor's board of chip 0x492A
// (ATR3CMOS46370KMD) beyond the I/O-line board's (io_board.h), under the
// names its camera gives them: the chip identifier it answers, the readout
// mode, the mixed trigger flag and the burst count's high word where this
// board keeps them, the global-reset shutter, the trigger state, the I/O
// block's copy of the exposure's timing and a sequencer entry's. Description
// data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::board492a {

constexpr uint16_t kChipId = 0x492A;
constexpr uint16_t kReadout = sonyboard::kReadoutMode;           // the sensor's readout mode
constexpr uint16_t kMixedTrigger = ioboard::kShutterHigh;        // software triggers accepted beside the line's
constexpr uint16_t kGlobalReset = 0xEC69;                        // 1: the board times the global-reset shutter
constexpr uint16_t kTriggerReset = 0xB400;                       // 0 clears the trigger state, 1 arms it
constexpr uint16_t kBurstHigh = ioboard::kFramePeriodHighLater;  // the burst count's high word (low in kTriggerCount)
// The exposure in ticks (bits 32-47, 16-31, 0-15), the shutter's time
// L x SHS (two words), the frame's time L x VMAX (three words), the lines,
// the shutter (two words each) and the rows read.
constexpr uint16_t kTicks[3] = {0xEC05, 0xEC06, 0xEC09};
constexpr uint16_t kShutterTime[2] = {0xEC2A, 0xEC2B};
constexpr uint16_t kFrameTime[3] = {0xEC24, 0xEC29, 0xEC25};
constexpr uint16_t kLines[2] = {0xEC62, 0xEC63};
constexpr uint16_t kShutter[2] = {0xEC64, 0xEC65};
constexpr uint16_t kRows = 0xEC66;
// A sequencer entry: ticks (three words), shutter, frame (high, low),
// shutter time (two words); its gain code.
constexpr uint16_t kEntryTicks[3] = {0xEC41, 0xEC46, 0xEC42};
constexpr uint16_t kEntryShutter = 0xEC43, kEntryFrameHigh = 0xEC45, kEntryFrameLow = 0xEC44;
constexpr uint16_t kEntryShutterTime[2] = {0xEC38, 0xEC39};
constexpr uint16_t kEntryGain = 0xEC53;

// Not registers: the trigger count that runs without end, and the FPGA
// version word from which the board counts bursts itself.
constexpr uint16_t kContinuous = 0xFFFF;
constexpr uint16_t kLoopFromVersion = 0x104;

}  // namespace vantrel::board492a
