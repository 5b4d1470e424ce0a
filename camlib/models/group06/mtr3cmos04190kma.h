// MTR3CMOS04190KMA on the first-revision board: the monochrome 2048 x 2046
// sensor read in full or binned 2 x 2, without regions, the training
// strobed with the sample-width flag, the five-bit gain code, the blanking
// written by the speed, the readout enable and frame-memory hold of
// 0xE600/0xE800, the version word read at open (the second conversion-gain
// register from 512, denoise from 768). Description data; the camera is
// common/first_revision_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_revision_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kma {

namespace fr = firstrevision;

inline constexpr fr::Blankings kBlankings = {
    {5000, 2000, 992, 16},
    {{{9000, 7000, 5200, 3600}, {20000, 15000, 12000, 9000}}, {{3968, 1984, 992, 16}, {7936, 3968, 1984, 992}}}};

inline constexpr FirstRevisionBoardDesc kBoard = [] {
  FirstRevisionBoardDesc d{};
  d.versionAtOpen = fr::kVersionAtOpen;
  d.training = {fr::kTrain, 2, 0, 2, trainedboard::kAfterTraining, trainedboard::kAfterTrainingValue, false};
  d.strobeIsBitDepth = true;
  d.lines = {25, 280, 560};
  d.blankings = &kBlankings;
  d.gain = fr::GainForm::kFiveBit;
  return d;
}();

inline constexpr Model kEntry =
    Mono2046(Model(u"MTR3CMOS04190KMA", "mtr3cmos04190kma").Usb3(0x1203, 0x1204, u"MTR3CMOS04190KMA(USB2.0)"), 900)
        .Flags(kFirstRevisionRow)
        .Resolutions(kRes2046)
        .Factory(FirstRevisionBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    FirstRevisionBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kma
