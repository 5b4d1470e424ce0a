// The cooled monochrome 2048 x 2048 camera ATR3CMOS04190KMA's description:
// its board's registers, line extensions by speed level, gain stages,
// window rule and the fixed rows of its trigger and pulse.
// Description data only: common/atr3cmos04190_sensor.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/atr3cmos04190kma_map.h"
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

// The board's registers: boards/atr3cmos04190kma_map.h.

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

// The software trigger's pulse; one frame triggered at once.
inline constexpr RegRow kPulse[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
inline constexpr RegRow kOneFrame[] = {{ioboard::kTriggerCount, 1},
                                       {reg::kRelease, 1},
                                       {ioboard::kSoftwarePulse, 0},
                                       {ioboard::kSoftwarePulse, 1},
                                       {ioboard::kSoftwarePulse, 0}};

}  // namespace vantrel::group04::atr3cmos04190kma
