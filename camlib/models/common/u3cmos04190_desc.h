// The 2048 x 2046 sensor of U3CMOS04190KMA (and its 2 x 2 binned
// 1024 x 1022) on the board of chip 0x1200 that trains its link at every
// start (common/trained_board_desc.h): the sensor's words behind the board
// (global reset, gain, link set-up), the training, the global-reset pair,
// the speed levels' line values, the readout after each frame and the
// region rules. Data only: common/sensor_04190.cpp reads it.
#pragma once

#include <cstdint>

#include "models/common/board_training.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"

namespace vantrel::group17::u3cmos04190kma {

namespace tb = trainedboard;

inline constexpr double kIoClockMHz = 50.0;
inline constexpr uint16_t kWidth = 2048, kHeight = 2046;
inline constexpr uint8_t kBinnedRes = 1;

namespace reg {
// The sensor's words behind the board: the link's set-up after training, the
// global-reset pair, the gain's extra word and its three code words.
constexpr uint16_t kResetModeA = 0x1040, kLinkSetUp = 0x1041, kResetModeB = 0x1042;
constexpr uint16_t kGainExtra = 0x1047, kGainLow = 0x1049, kGainHigh = 0x104A, kGainCode = 0x104B;
constexpr uint16_t kLineValue = 0x7800;    // the speed level's line
constexpr uint16_t kGlobalReset = 0x8800;  // 1 while the sensor resets all rows at once
// The readout after each frame in I/O ticks, in the board's frame period.
constexpr uint16_t kReadoutTicksHigh = ioboard::kFramePeriodHigh, kReadoutTicksLow = ioboard::kFramePeriodLow;
}  // namespace reg

// The link trained by the sample-width flag in 0x7000: 2 ms, the state read;
// at 1 or 3 the link's set-up word, 2 ms, and at 1 the state read again.
inline constexpr tb::Training kTraining = {tb::kTrain, 2, 0, 2, reg::kLinkSetUp, tb::kAfterTrainingValue, false};

// The global-reset pair, off and on.
inline constexpr uint16_t kResetOffA = 0x7503, kResetOffB = 0x29E6, kResetOnA = 0x7103, kResetOnB = 0xD9E6;
inline constexpr uint32_t kGlobalResetMs = 200;

// The speed level's line value: on the USB 3 row by level (levels past the
// third 0); on the USB 2.0 row by level (levels past the third as the
// third), full or binned, with or without more than 8 bits a sample.
inline constexpr uint16_t kFastLines[3] = {2416, 928, 184};
inline constexpr uint16_t kSlowLines[4][2][2] = {  // [level][binned][high bit depth]
    {{42600, 0xFFFE}, {6880, 15810}},
    {{20270, 42600}, {3900, 9860}},
    {{15810, 33670}, {2420, 6880}},
    {{10460, 22960}, {1010, 4150}}};

// The readout after each frame: (rows + 1) x 28000 ticks over the I/O clock.
inline constexpr uint32_t kReadoutTicksPerRow = 28000;

// Regions: columns to 16s, rows to 2s; at least 32 x 32 in the full frame,
// 16 x 16 binned. The binned mode tests and grows its rows to the same 16,
// so a request taller than 16 rows keeps its height.
inline constexpr RoiRule kFullRoi = {16, 2, kAllResolutions, 0, 0, 32, 32, false};
inline constexpr RoiRule kBinnedRoi = {16, 2, kAllResolutions, 0, 0, 16, 16, false};

}  // namespace vantrel::group17::u3cmos04190kma
