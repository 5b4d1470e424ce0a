// The registers of the auto-focus cameras' board of chip 0x1291 with the
// 50 MHz I/O unit, beyond the I/O-line board's (io_board.h) and the wide
// I/O unit's (wide_io_map.h), under the names its cameras give them: the
// trigger unit's frames, the full readout's mode, the frame less 30 ms, the
// exposure, shutter and readout in ticks, the frame's lines, the trigger
// source and burst, the sequencer and its entry, the stream, the long
// exposure's timer, the burst's high word, the global reset, the timing
// unit and the FPGA version word. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"

namespace vantrel::afboard {
constexpr uint16_t kTriggerFrames = 0x1F04;  // the trigger unit's frames
constexpr uint16_t kFullReadoutMode = 0x1F02;
constexpr uint16_t kFrameLess30msHigh = 0x1F06, kFrameLess30msLow = 0x1F07;
constexpr uint16_t kExposureTicksTop = wideio::kExposureTop, kExposureTicksHigh = wideio::kExposureMid,
                   kExposureTicksLow = wideio::kExposureLow;
constexpr uint16_t kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kReadoutTicksTop = wideio::kReadoutTop, kReadoutTicksHigh = wideio::kReadoutMid,
                   kReadoutTicksLow = wideio::kReadoutLow;
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63, kFrameLines = 0xEC66;
constexpr uint16_t kTriggerSource = 0xEC01, kBurst = ioboard::kTriggerCount, kMixed = ioboard::kMixedTrigger,
                   kSequencer = ioboard::kSequencer, kStream = ioboard::kStream, kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kLongTimed = 0x1F03;  // 1 while the board times a long exposure
constexpr uint16_t kBurstHigh = 0xEC0E;  // the burst count's high word
constexpr uint16_t kGlobalReset = 0xEC69;
constexpr uint16_t kTimingUnit = 0x1F08;  // 1 at the start
constexpr uint16_t kFpgaVersion = 0xFE00;
constexpr uint16_t kSequencerM = 0xEC48, kSequencerStartHigh = wideio::kEntryShutterHigh,
                   kSequencerStartLow = wideio::kEntryShutterLow;
}  // namespace vantrel::afboard
