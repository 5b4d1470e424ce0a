// The registers of the cooled large-format cameras' board of chip 0x1291
// (cooledlarge::Desc) beyond the I/O-line board's (io_board.h), under the
// names their camera gives them: the frame gate, the readout's mode code,
// the frame length and line, the crop and mode constant, the low-noise
// clock, the pacing, the long-exposure arm, the frame time, the timing
// unit, the set-up word, the gamma switch, the filters, the trigger reset,
// the start, the I/O block's exposure, held shutter and period, and a
// sequencer entry's. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::cooledlargeboard {

constexpr uint16_t kGate = 0x0100;  // 0xFFFF frames run on, 0 none
constexpr uint16_t kMode = 0x0400, kFrameHigh = 0x0500, kFrameLow = 0x0600, kLine = 0x0700;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kModeConstant = 0x0B00;
constexpr uint16_t kLowNoise = 0x0F00, kPacing = 0x1A00, kLongArm = 0x1F03;
constexpr uint16_t kStartWord = 0x1F04;  // set once at the start-up
constexpr uint16_t kFrameTime[3] = {0x1F05, 0x1F06, 0x1F07};
constexpr uint16_t kTimingUnit = 0x1F08, kBoardSetUp = 0x8000, kGamma = 0xFA00;
constexpr uint16_t kSharpen = 0x2A00, kSharpenB = 0x2B00;
constexpr uint16_t kTriggerReset = 0xB400, kStart = 0xEE00;
constexpr uint16_t kExposure[3] = {0xEC05, 0xEC06, 0xEC10};
constexpr uint16_t kHeldHigh = 0xEC30, kHeldLow = 0xEC31;
constexpr uint16_t kPeriod[3] = {0xEC24, 0xEC0C, 0xEC25};
constexpr uint16_t kSeqExposure[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kSeqShutter = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = 0xEC40, kSeqHeldLow = 0xEC41, kSeqGainA = 0xEC42, kSeqGainB = 0xEC43;
constexpr uint16_t kDenoise = 0x8100, kDenoiseControl = 0x9F00;

}  // namespace vantrel::cooledlargeboard
