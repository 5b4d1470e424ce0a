// MTR3CMOS04190KMC: the monochrome 2048 x 2048 sensor on the second-revision
// board with 16-bit samples, read in full or binned 2 x 2, regions in the
// full mode, the training retried through its retry strobe, its clocks
// doubled from board version 512 on. Description data; the camera is
// common/trained_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kmc {

inline constexpr TrainedBoardDesc kBoard = [] {
  TrainedBoardDesc d{};
  d.clockMHz = 25.0;
  d.fastFrom = 512;
  d.fastTo = 0xFFFF;
  d.trailerBytes = 68;
  d.io = trainedboard::IoOf(trainedboard::Roi(1, 264));
  d.bins[0] = 1;
  d.bins[1] = 2;
  d.trainWaitMs = 100;
  d.retryStrobes = true;
  d.extras = &kExtrasLong;
  return d;
}();

inline constexpr Model kEntry =
    Mono2048(Model(u"MTR3CMOS04190KMC", "mtr3cmos04190kmc").Usb3(0x12F4, 0x12F5, u"MTR3CMOS04190KMC(USB2.0)"))
        .Flags((k2048Row & ~f::kRaw12) | f::kRoiHardware | f::kRaw16)
        .Resolutions(kRes2048)
        .Factory(TrainedBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    TrainedBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kmc
