// The registers of the short-wave-infrared cameras' board of chip 0x331B,
// which runs its sensor itself: the sample width and form, the window (as
// the 27 MHz boards keep it), CDS and the detector's bias, the conversion
// gain, the precise rate, the exposure in microseconds, the anti-shutter and
// fixed-pattern corrections, the defect correction, denoise, the trigger
// unit, the mechanical shutter, the TEC's voltage, the I/O lines and the
// sequencer's entries. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"

namespace vantrel::swirboard::reg {
constexpr uint16_t kWideSamples = 0x0200;  // 0 for RAW8, 1 otherwise
constexpr uint16_t kSampleForm = 0x1F02;   // kForm14 for RAW14, kFormOther otherwise
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kCdsLevel = 0x2F02, kCdsOn = 0x2F04;
// The detector's bias and the two values calibrated with it.
constexpr uint16_t kBias = 0x2F06, kBiasSecond = 0x2F07, kBiasThird = 0x2F08;
constexpr uint16_t kConversionGain = 0x5000;
// The precise rate's low word, at this register plus its high word.
constexpr uint16_t kFrameRate = 0x5100;
constexpr uint16_t kExposureHigh = 0x5200, kExposureLow = 0x5300;  // microseconds
constexpr uint16_t kAntiShutter = 0x5400;                          // also the fixed-pattern correction's switch
constexpr uint16_t kFpncTake = 0x5500;                             // 1: a correction frame taken now
constexpr uint16_t kFpncOwn = 0x5600;                              // 1: the board's own table, 0: table kFpncTable
constexpr uint16_t kFpncTable = 0x5700;
constexpr uint16_t kFpncReset = 0x3B00;
constexpr uint16_t kFpncTableReset = 4096;
constexpr uint16_t kHwDefect = 0x5800;
constexpr uint16_t kDenoise = 0x8000;         // the filter's control word
constexpr uint16_t kDenoiseWeights = 0x8100;  // its 28 weights, one register each from here on
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kMechanicalShutter = 0x3900;  // where the board has a shutter
constexpr uint16_t kTecVoltage = 0x4600;         // read latched
// The I/O lines as the I/O-line boards keep them, with the trigger's source.
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kSource = 0xEC01, kBurst = ioboard::kTriggerCount,
                   kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kSequencerOn = ioboard::kSequencer, kSequencerIndex = ioboard::kSequencerIndex,
                   kSequencerExposureLow = 0xEC46;
}  // namespace vantrel::swirboard::reg
