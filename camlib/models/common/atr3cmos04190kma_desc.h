// The cooled monochrome 2048 x 2048 camera ATR3CMOS04190KMA's description:
// its board's registers, line extensions by speed level, gain stages, fan
// speeds, window rule and the fixed rows of its trigger and pulse.
// Description data only: common/atr3cmos04190_sensor.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel::group04::atr3cmos04190kma {

constexpr uint32_t kWidth = 2048;
constexpr double kClockMHz = 25.0;  // the I/O and exposure clock
constexpr double kTickMHz = 50.0;   // the trailer's tick counter
constexpr uint32_t kLine = 518;     // the sensor line's clocks without extension
constexpr uint32_t kSequencerLine = 560;
constexpr double kExposureOffsetClocks = 237;  // clocks of an exposure no line counts
constexpr uint32_t kFrameTrailerBytes = 4104;  // a frame's bytes in memory beyond its pixels
constexpr uint8_t kHdrMode = 2;
constexpr uint16_t kTrainings = 10, kTrained = 3, kTraining = 1;

// The board's registers.
namespace reg {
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
}  // namespace reg

// Columns to 8, rows to 4, at least 128 x 16.
constexpr RoiRule kRoi = {8, 4, kAllResolutions, 0, 0, 128, 16, false};

// The line extension by speed level (0 to 3; higher levels count as 3): one
// row on a link faster than USB 2.0, otherwise by resolution and sample
// width.
constexpr uint16_t kFastExtensions[4] = {1040, 518, 260, 30};
constexpr uint16_t kSlowExtensions[2][2][4] = {
    {{11100, 5290, 3354, 2386}, {22716, 11100, 7228, 5290}},  // 2048 x 2048: 8 bits, wider
    {{1032, 644, 412, 208}, {3354, 2386, 1418, 934}},         // 1024 x 1024
};
constexpr uint32_t LineExtension(bool fast, uint8_t res, bool wide, uint16_t level) {
  const uint16_t s = level < 3 ? level : 3;
  return fast ? kFastExtensions[s] : kSlowExtensions[res == 1 ? 1 : 0][wide ? 1 : 0][s];
}

// The analogue stage of a gain in percent (the 11 um sensor's stages).
using cooled2048::GainStage;
// The gain's two words: the mode word (odd stages in the high gain) and
// 0x2000 + 4 stage + stage / 2.
constexpr uint16_t GainModeWord(uint16_t stage) { return stage & 1 ? 0x9A61 : 0x1A61; }
constexpr uint16_t GainStageWord(uint16_t stage) { return static_cast<uint16_t>(0x2000 + 4 * stage + stage / 2); }
// HDR's one gain setting.
inline constexpr RegRow kHdrGain[] = {{reg::kGainMode, 0x9A61}, {reg::kGainStage, 0x2013}};

// The fan's speed register by level 1 to 4; other levels run as 3.
constexpr uint16_t FanSpeed(int32_t level) { return level == 1 ? 450 : level == 2 ? 300 : level == 4 ? 0 : 150; }

// The software trigger's pulse; one frame triggered at once; the board
// free-running again.
inline constexpr RegRow kPulse[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
inline constexpr RegRow kOneFrame[] = {{ioboard::kTriggerCount, 1},
                                       {reg::kRelease, 1},
                                       {ioboard::kSoftwarePulse, 0},
                                       {ioboard::kSoftwarePulse, 1},
                                       {ioboard::kSoftwarePulse, 0}};
inline constexpr RegRow kFreeRunning[] = {{reg::kRelease, 0}, {reg::kRelease, 0xFFFF}, {reg::kApply, 1}};

}  // namespace vantrel::group04::atr3cmos04190kma
