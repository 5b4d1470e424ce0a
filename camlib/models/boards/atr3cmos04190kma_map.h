// The registers of ATR3CMOS04190KMA's board, the cooled 2048 x 2048
// sensor's that trains its link at every start, beyond the I/O-line
// board's (io_board.h), under the names its sensor gives them: the crop
// (the 27 MHz boards'), the conversion gain, the readout, the gain stages,
// the sensor's set-up, the link's training, the timing's apply and release,
// the exposure's lines, the sensor's window, the line, the denoise
// control, the trigger reset, the exposure's low word, a sequencer entry's,
// the trigger pending and the burst in force. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"

namespace vantrel::group04::atr3cmos04190kma::reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kCgMode = 0x0C00;
constexpr uint16_t kReadout = 0x0D00;  // the resolution index
constexpr uint16_t kGainMode = 0x100C, kGainStage = 0x100D;
constexpr uint16_t kSensorSetUp = 0x100F;  // 0x0505 at every start
constexpr uint16_t kSensorSetUpValue = 0x0505;
constexpr uint16_t kTrainStatus = 0x1F01, kTrain = 0x1F02;
constexpr uint16_t kApply = 0x1F03;    // takes the timing written before it
constexpr uint16_t kRelease = 0x1F04;  // 0xFFFF free-running, 0 armed, n frames per trigger
constexpr uint16_t kLinesHigh = 0x1F05, kLinesLow = 0x1F06;
constexpr uint16_t kSensorTop = 0x1F08, kSensorRows = 0x1F09;
constexpr uint16_t kTrainRetry = 0x1F0A;
constexpr uint16_t kLineLength = 0x1F0B;
constexpr uint16_t kDenoiseControl = 0x8000;
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kExposureLow = 0xEC10;
// A sequencer entry's lines, exposure clocks, rest of the frame and gain
// stage.
constexpr uint16_t kSeqLinesHigh = 0xEC40, kSeqLinesLow = 0xEC41, kSeqStage = 0xEC42;
constexpr uint16_t kSeqClocksHigh = 0xEC44, kSeqClocksLow = 0xEC46, kSeqRestHigh = 0xEC47, kSeqRestLow = 0xEC48;
constexpr uint16_t kReadoutSpare = 0x0E00;    // 0 at every start
constexpr uint16_t kTriggerPending = 0xEA00;  // 0: a switch into trigger mode triggers one frame itself
constexpr uint16_t kBurstInForce = 0xEA03;
}  // namespace vantrel::group04::atr3cmos04190kma::reg
