// The registers of ATR3CMOS04190KMB's board, the cooled 2048 x 2048
// sensor's with 11-bit, 12-bit and HDR readout that trains its link,
// beyond the I/O-line board's (io_board.h), under the names its camera
// gives them: the sample width, the crop (the 27 MHz boards'), the
// conversion gain, the readout, low noise, the sensor's configuration
// words and the values some take, the link's training, the timing's apply and release, the
// exposure's lines, the sensor's window, the line extra, the HDR factors,
// the exposure's low word, the global reset, a sequencer entry's and the
// sensor's start. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"

namespace vantrel::group04::atr3cmos04190kmb::reg {
constexpr uint16_t kSampleWidth = 0x0200;  // 1: more than 8 bits a sample
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kCgMode = 0x0C00;
constexpr uint16_t kReadout = 0x0D00;  // the resolution index
constexpr uint16_t kReadoutSpare = 0x0E00;
constexpr uint16_t kLowNoise = 0x0F00;
// The sensor's configuration words sit at 0x1000-0x100E.
constexpr uint16_t kWord0 = 0x1000, kWord1 = 0x1001, kWord2 = 0x1002, kWord7 = 0x1007, kWord8 = 0x1008;
constexpr uint16_t kWord9 = 0x1009, kWord10 = 0x100A, kWord11 = 0x100B, kWord13 = 0x100D;
constexpr uint16_t kTrainState = 0x1F01, kTrain = 0x1F02;
constexpr uint16_t kApply = 0x1F03;    // takes the timing written before it
constexpr uint16_t kRelease = 0x1F04;  // 0xFFFF free-running, 0 armed, n frames per trigger
constexpr uint16_t kLinesHigh = 0x1F05, kLinesLow = 0x1F06;
constexpr uint16_t kSensorTop = 0x1F08, kSensorRows = 0x1F09;
constexpr uint16_t kTrainReset = 0x1F0A;
constexpr uint16_t kLineExtra = 0x1F0B;
constexpr uint16_t kHdrK = 0x1F0C, kHdrB = 0x1F0D;
constexpr uint16_t kExposureLow = 0xEC10;
constexpr uint16_t kGlobalReset = 0xEC69;
constexpr uint16_t kSeqRestHigh = 0xEC47, kSeqRestLow = 0xEC48, kSeqLinesHigh = 0xEC40, kSeqLinesLow = 0xEC41;
constexpr uint16_t kSeqClocksHigh = 0xEC44, kSeqClocksLow = 0xEC46;
constexpr uint16_t kSensorStart = 0xEE00;
}  // namespace vantrel::group04::atr3cmos04190kmb::reg

namespace vantrel::group04::atr3cmos04190kmb {
// Values of the sensor's configuration words: word 1 once the training
// began, words 13 and 8 with the low noise off.
constexpr uint16_t kTrainingWord1 = 0x3B32;
constexpr uint16_t kPlainWord13 = 0xE67F, kPlainWord8 = 0x67E5;
}  // namespace vantrel::group04::atr3cmos04190kmb
