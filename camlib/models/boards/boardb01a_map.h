// The registers of the board of chip 0xB01A of MTR3CMOS01840KMA beyond the
// I/O-line board's (io_board.h): the readout of the resolution, the start's
// mode and the readiness it waits for, the denoise filter's control word
// and weights, and the sequencer entries' layout of this board. Description
// data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::boardb01a {

constexpr uint16_t kReadout = ioboard::kBinning;  // the resolution
constexpr uint16_t kStartMode = 0x1F11;
constexpr uint16_t kReady = 0x1F10;           // non-zero once the first triggered frames went through
constexpr uint16_t kDenoise = 0x8000;         // the filter's control word
constexpr uint16_t kDenoiseWeights = 0x8100;  // its 28 weights, one register each from here on
// A sequencer entry: the exposure's clocks, the frame's tail in lines, the
// frame in lines, the tail in clocks and the gain code.
constexpr uint16_t kSequencerGain = 0xEC43, kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
constexpr uint16_t kSequencerTail = 0xEC48, kSequencerFrameHigh = 0xEC49, kSequencerFrameLow = 0xEC4A;
constexpr uint16_t kSequencerLineHigh = 0xEC40, kSequencerLineLow = 0xEC41;

}  // namespace vantrel::boardb01a
