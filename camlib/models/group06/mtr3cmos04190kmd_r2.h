// MTR3CMOS04190KMD on the second-revision board: the monochrome 2048 x 2048
// sensor of 6.5 um pixels read at up to 44 frames per second, in full or
// binned 2 x 2, regions in both modes. A fixed line of 534 clocks at 45 MHz
// whose blanking base the speed chooses and every exposure sends; the gain
// as the sensor's code table; the stream's start arms a trigger mode with
// one short frame; a 2140-byte trailer on every board version.
// Description data; the camera is common/trained_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kmdr2 {

inline constexpr trainedboard::LineExtras kBlanking = {
    {5000, 2000, 1000, 0},
    {{{9000, 7000, 5200, 3600}, {20000, 15000, 12000, 9000}}, {{3968, 1984, 992, 16}, {7936, 3968, 1984, 992}}}};

inline constexpr TrainedBoardDesc kBoard = [] {
  TrainedBoardDesc d{};
  d.clockMHz = 45.0;
  d.tickMHz = 100.0;
  d.trailerBytes = 2140;
  d.io = trainedboard::IoOf(trainedboard::Roi(kAllResolutions, 264));
  d.bins[0] = 1;
  d.bins[1] = 2;
  d.trainWaitMs = 10;
  d.retryStrobes = true;
  d.noAfterTrainingRow = true;
  d.startRegister = trainedboard::Sensor(0x4F);
  d.startValue = 0x7CC7;
  d.openReturnsRead = true;
  d.levelRangeCounts = true;
  d.extras = &kBlanking;
  d.lineRule = trainedboard::LineRule::kFixedLine;
  d.lineBase = 534;
  d.gainRule = trainedboard::GainRule::kCodeTable;
  d.startStep = true;
  d.capsDenoise = true;
  return d;
}();

inline constexpr Model kEntry =
    Mono2048(Model(u"MTR3CMOS04190KMD", "mtr3cmos04190kmd_r2").Usb3(0x12FE, 0x12FF, u"MTR3CMOS04190KMD(USB2.0)"))
        .Flags(k2048Row | f::kRoiHardware | f::kMono16Range)
        .Resolutions(kRes2048At44)
        .MaxGain(2200)
        .Factory(TrainedBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    TrainedBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kmdr2
