// The registers of the board of chip 0x4040 that times its sensor itself:
// the sample width, the readout, the window (as the 27 MHz boards keep it)
// and when it takes effect, the conversion gain, the trigger unit, the
// exposure in microseconds, sharpening, the gain, the precise rate, the
// location receiver's word, denoise, the TEC's voltage, the I/O lines and
// the sequencer's entries. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"

namespace vantrel::board4040::reg {
constexpr uint16_t kSampleBits = 0x0200;  // 8, 12 or 16 bits a sample
constexpr uint16_t kResolution = 0x0400;
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kConversionGain = 0x0C00;  // the mode; kHdrMerge merges two gains
constexpr uint16_t kWindowTake = 0x1F03;      // 1: the window written takes effect
constexpr uint16_t kTriggerFrames = 0x1F04;   // frames a trigger releases; 0xFFFF: the trigger unit off
constexpr uint16_t kExposureHigh = 0x1F05, kExposureLow = 0x1F06;  // microseconds
constexpr uint16_t kSharpen = 0x2A00, kSharpenSecond = 0x2B00;
constexpr uint16_t kGain = 0x5000;        // percent
constexpr uint16_t kFrameRate = 0x5100;   // the precise rate
constexpr uint16_t kLocation = 0x6F00;    // the location receiver's word; kNoLocation without one
constexpr uint16_t kDenoiseOff = 0x8000;  // kDenoiseOffValue: no denoise
constexpr uint16_t kDenoise = 0x9F00;     // the level in tenths
constexpr uint16_t kTecVoltage = 0x4600;  // read latched
// The I/O lines as the I/O-line boards keep them, and the global reset.
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kMixedTrigger = ioboard::kMixedTrigger,
                   kSequencerOn = ioboard::kSequencer;
constexpr uint16_t kBurst = ioboard::kTriggerCount, kPulse = ioboard::kSoftwarePulse, kGlobalReset = 0xEC69;
// A sequencer entry: its index, its exposure (high and low word of
// microseconds) and its gain.
constexpr uint16_t kSequencerIndex = ioboard::kSequencerIndex, kSequencerExposureHigh = 0xEC44,
                   kSequencerExposureLow = 0xEC46;
constexpr uint16_t kSequencerGain = wideio::kEntryGainLow;
}  // namespace vantrel::board4040::reg
