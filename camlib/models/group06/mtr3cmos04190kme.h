// MTR3CMOS04190KME: the monochrome 2048 x 2048 sensor of 11 um pixels on the
// second-revision board, read at up to 44 frames per second, in full or
// binned 2 x 2, regions in both modes, no HDR. A line of the speed's extra
// and 518 clocks at 21 MHz (0x8800 the whole line); the gain in the sensor's
// stages, counted above a base the conversion gain sets, with the sensor's
// set-up rows by conversion gain; the window in one pair list; short frames
// at the stream's start in every mode and on every trigger switch; a
// 2140-byte trailer. Description data; the camera is
// common/trained_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kme {

inline constexpr trainedboard::LineExtras kExtras = {
    {1040, 518, 260, 30},
    {{{11100, 5290, 3354, 2386}, {22716, 11100, 7228, 5290}}, {{1032, 644, 412, 208}, {3354, 2386, 1418, 934}}}};

// {register, LCG, HCG or HDR}.
inline constexpr trainedboard::CgRows kCgRows = {
    {{trainedboard::Sensor(0x4F), 0x0715, 0x0705},
     {trainedboard::Sensor(0x48), 0x2A, 0},
     {trainedboard::Sensor(0x49), 0x2A00, 0x2A00},
     {trainedboard::Sensor(0x4C), 0x2A69, 0x2A69}},
    {{trainedboard::Sensor(0x48), 0x2A, 0}, {trainedboard::Sensor(0x4F), 0x0715, 0x0705}}};

inline constexpr TrainedBoardDesc kBoard = [] {
  TrainedBoardDesc d{};
  d.clockMHz = 21.0;
  d.tickMHz = 50.0;
  d.trailerBytes = 2140;
  d.io = trainedboard::IoOf(trainedboard::Roi(kAllResolutions, 264));
  d.bins[0] = 1;
  d.bins[1] = 2;
  d.trainWaitMs = 30;
  d.retryStrobes = true;
  d.retryWaitMs = 10;
  d.noAfterTrainingRow = true;
  d.cgRows = &kCgRows;
  d.openReturnsRead = true;
  d.levelRangeCounts = true;
  d.extras = &kExtras;
  d.lineRule = trainedboard::LineRule::kWholeLine;
  d.lineBase = 518;
  d.lineFromZero = true;
  d.gainRule = trainedboard::GainRule::kStages;
  d.startStep = true;
  d.startFlush = true;
  d.shortFrameAlways = true;
  d.halfRowWindow = true;
  d.capsDenoise = true;
  return d;
}();

inline constexpr Model kEntry =
    Mono2048(Model(u"MTR3CMOS04190KME", "mtr3cmos04190kme").Usb3(0x12FC, 0x12FD, u"MTR3CMOS04190KME(USB2.0)"))
        .Flags((k2048Row & ~f::kCgHdr) | f::kRoiHardware | f::kMono16Range)
        .Resolutions(kRes2048At44)
        .PixelSize(11.0f)
        .MaxGain(800)
        .Exposure(21, 60000000, 10000)
        .Factory(TrainedBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    TrainedBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kme
