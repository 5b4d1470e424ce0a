// U3CMOS04190KMA: the 2048 x 2046 sensor (and its 2 x 2 binned 1024 x 1022)
// on the board of chip 0x1200 in 0xFF00 that trains its link to the sensor
// at every start, times the exposure itself in 11.2 us units and I/O ticks,
// cuts the window with its own registers only and reaches the sensor's
// gain, global reset and link set-up as 16-bit words in 0x1040-0x104B;
// monochrome, 6.5 um pixels, I/O lines, conversion gain low, high or HDR.
// Its board registers, the speed levels' line values and the region rule.
// Data only: the camera is in u3cmos04190kma_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/board_training.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos04190kma {

namespace tb = trainedboard;

inline constexpr uint16_t kChipId = 0x1200;
// The chip alone in 0xFF00, given 3 s to answer; no version is read.
inline constexpr BoardChipCheck kOpen = WithTimeout(OpenLowChipOnly(kChipId), 3000);
inline constexpr double kIoClockMHz = 50.0;
// 20 bytes behind each frame, its counter at 99 MHz.
inline constexpr FrameRead kFrames = FramesAdded20(99.0);
inline constexpr uint16_t kWidth = 2048, kHeight = 2046;
inline constexpr uint8_t kBinnedRes = 1;

namespace reg {
// The sensor's words behind the board: the link's set-up after training, the
// global-reset pair, the gain's extra word and its three code words.
constexpr uint16_t kResetModeA = 0x1040, kLinkSetUp = 0x1041, kResetModeB = 0x1042;
constexpr uint16_t kGainExtra = 0x1047, kGainLow = 0x1049, kGainHigh = 0x104A, kGainCode = 0x104B;
constexpr uint16_t kLineValue = 0x7800;    // the speed level's line
constexpr uint16_t kGlobalReset = 0x8800;  // 1 while the sensor resets all rows at once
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

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 70, 1, 1}, {1024, 1022, 70, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04190KMA", "u3cmos04190kma")
    .Usb3(0x122B, 0x122C, u"U3CMOS04190KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kCg | f::kCgHdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(6.5f).Mosaic(kMono)
    .MaxGain(2100).Exposure(150, 60000000, 10000).Factory(CreateU3cmos04190kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{620, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS04190KMA: chip 0x1200 in board register 0xFF00, frames followed by 20 bytes; crop at
    // 0xA200/0xA400 in pixels, doubled and binned 2 x 2 by the board in readout mode 1 (0x8200 = 1); the
    // link trained by any write of 0x7000 (the sample-width flag), its state 1 in 0x7E00 (two transfers)
    // until the link's set-up word 0x1041 is written, then 3; I/O ticks at 50 MHz.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFF00, kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(2048, 2046, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 1)
        .BinsByMode(vantrel::trainedboard::kBinned, kBinnedAtMode1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(vantrel::trainedboard::kTrain, vantrel::trainedboard::kTrainState).TrainsOnAnyValue(2)
        .TrainSetUp(reg::kLinkSetUp),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos04190kma
