// U3CMOS42930KMA: the 7904 x 5432 large-format sensor on a board of chip
// 0x0806 that times the exposure itself (in lines and in I/O ticks), packs
// each line into packets of its own count and trains its link to the
// sensor at every start; monochrome, 2.8 um pixels, I/O lines. Its board
// registers, the speed levels' lines and the start-up's list. Data only: the
// camera is in u3cmos42930kma_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos42930kma {

inline constexpr uint16_t kChipId = 0x0806;
inline constexpr BoardChipCheck kOpen = OpenLowThenByteAndWord(kChipId);
// The board's I/O clock (its ticks a microsecond) and its line clock.
inline constexpr double kIoClockMHz = 50.0, kLineClockMHz = 41.67;
// The trailer's counter runs at 100 MHz.
inline constexpr FrameRead kFrames = FramesAdded20(100.0);
inline constexpr uint16_t kWidth = 7904, kHeight = 5432;
// Rows the board reads beyond the window.
inline constexpr uint32_t kReadoutExtraRows = 4;
// Capabilities from FPGA version 0x100 on: the trigger reload.
inline constexpr uint16_t kCapsVersion = 0x100;

namespace reg {
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kSensorSetup = 0x1103;  // three set-up words from here on
constexpr uint16_t kGainCode = 0x1115, kGainStep = 0x1116;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPacketsLow = 0x5C00, kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kTrain = 0x7000;
constexpr uint16_t kCommit = 0x7200;
constexpr uint16_t kRelease = 0x7400;  // 0xFFFF: free running
constexpr uint16_t kLinesLow = 0x7600;
constexpr uint16_t kLineValue = 0x7800;
constexpr uint16_t kLinesHigh = 0x7C00;
constexpr uint16_t kTrainState = 0x7E00;  // 1 once trained
constexpr uint16_t kReadoutStart = 0x8000;
constexpr uint16_t kReadout = 0x8400, kLineExtra = 0x8800;
constexpr uint16_t kReset = 0x8A00;  // pulsed at the stop
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kMemoryHold = 0xE800;
constexpr uint16_t kSensorSelect = 0xEB00;
constexpr uint16_t kReadoutTicksHigh = 0xEC24, kReadoutTicksLow = 0xEC25;
}  // namespace reg

// Link training: at most five attempts of 10 ms each.
inline constexpr uint16_t kTrainings = 5, kTrained = 1;
inline constexpr uint32_t kTrainWaitMs = 10;
inline constexpr uint16_t kFreeRun = 0xFFFF;

// The sensor's set-up after the training, every row's result looked at.
inline constexpr RegRow kSetup[] = {
    {reg::kSensorSetup, 0x22},     Pause(10), {reg::kSensorSetup + 1, 0xF3}, Pause(10),
    {reg::kSensorSetup + 2, 0x5C}, Pause(10), {reg::kReadoutStart, 1},       {reg::kCommit, 1},
    {reg::kSensorSelect, 0}};
// After the window: the board's readout and the stream.
inline constexpr RegRow kRun[] = {{reg::kLineExtra, 0}, {reg::kReadout, 0}, {ioboard::kStream, 1}};

// A speed level's line length (the exposure's divisor) and the board's
// line value.
struct SpeedLine {
  uint32_t lineLength;
  uint16_t lineValue;
};
// By level (0 to 3, higher levels as 3) on the USB 3 row, then with more
// than 8 bits a sample; the same on the USB 2.0 row.
inline constexpr SpeedLine kSpeedLines[2][2][4] = {
    {{{1670, 770}, {1430, 530}, {1160, 260}, {910, 10}}, {{2730, 1830}, {2470, 1570}, {1965, 1065}, {1680, 780}}},
    {{{14835, 13935}, {14835, 13935}, {9980, 9060}, {9960, 9060}},
     {{31650, 22650}, {31650, 22650}, {29430, 20430}, {29430, 20430}}}};
inline constexpr uint32_t kInitialLineLength = 910;

// Gain in percent: the step of the highest threshold reached (4 below 230).
inline constexpr uint16_t kGainThresholds[] = {230, 270, 300, 330, 370, 400, 430, 470, 500, 530, 570, 600};
inline constexpr uint16_t kFirstGainStep = 4;

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 8, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS42930KMA", "u3cmos42930kma")
    .Usb3(0x122D, 0x122E, u"U3CMOS42930KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(2.8f).Mosaic(kMono)
    .MaxGain(600).Exposure(15, 15000000, 2000).Factory(CreateU3cmos42930kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{630, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS42930KMA: chip 0x0806 in board register 0xFF00, FPGA version word 0x100 in 0xFE00; frames
    // followed by 20 bytes; crop at 0xA200 (units of 8)/0xA400 (2 rows more than the frame); the link
    // trained by 0x7000, its state 1 in 0x7E00 once up; I/O ticks at 50 MHz.
    SonyBoardProfile(0x122D, 0x122E)
        .Chip(simchip::kBoard, 0xFF00, kChipId).VersionWord(0xFE00, 0x100)
        .Sensor(7904, 5432, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 8).CropHeightExtra(2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(reg::kTrain, reg::kTrainState).TrainedAs(1),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos42930kma
