// MTR3CMOS04190KMA on the second-revision board, its first form: the
// monochrome 2048 x 2048 sensor read in full or binned 2 x 2, without
// regions (its start-up writes the whole window itself), the training
// strobed with the sample-width flag, its clocks doubled on the board
// versions 1071 to 1279 and a 2132-byte trailer from version 1536.
// Description data; the camera is common/trained_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kmar2 {

inline constexpr trainedboard::LineExtras kExtras = {
    {1000, 500, 100, 0},
    {{{5680, 2550, 1520, 996}, {11920, 5680, 3600, 2550}}, {{1000, 500, 100, 16}, {1520, 750, 350, 278}}}};

inline constexpr TrainedBoardDesc kBoard = [] {
  TrainedBoardDesc d{};
  d.clockMHz = 25.0;
  d.fastFrom = 1071;
  d.fastTo = 1279;
  d.trailerBytes = 68;
  d.longTrailerBytes = 2132;
  d.io = trainedboard::IoOf({});
  d.bins[0] = 1;
  d.bins[1] = 2;
  d.strobeIsBitDepth = true;
  d.trainWaitMs = 2;
  d.startWindowProgram = true;
  d.triggerSwitchA = true;
  d.cgGainOnly = true;
  d.capsByVersion = true;
  d.extras = &kExtras;
  return d;
}();

inline constexpr Model kEntry =
    Mono2048(Model(u"MTR3CMOS04190KMA", "mtr3cmos04190kma_r2").Usb3(0x12AF, 0x12B0, u"MTR3CMOS04190KMA(USB2.0)"))
        .Flags(k2048Row)
        .Resolutions(kRes2048)
        .Factory(TrainedBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    TrainedBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kmar2
