// MTR3CMOS04190KMB: the monochrome 2048 x 2048 sensor on the second-revision
// board read in full or binned or skipped 2, 3, 4 or 8 times (skipping by
// default), regions in every mode, the training retried through its retry
// strobe, a 50 MHz board clock, and from version 512 the frame's packets
// counted as one stream. Description data; the camera is
// common/trained_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/trained_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}, {680, 680, 22, 3, 1}, {512, 512, 22, 4, 1}, {256, 256, 22, 8, 1}};

inline constexpr trainedboard::LineExtras kExtras = {{1048, 406, 130, 0},
                                                     {{{7482, 4800, 3462, 2574}, {11504, 7482, 6244, 5708}},
                                                      {{1048, 646, 406, 232}, {3462, 2456, 1852, 1450}},
                                                      {{1048, 406, 130, 0}, {1852, 646, 406, 134}},
                                                      {{1048, 406, 130, 0}, {1048, 406, 130, 0}},
                                                      {{1048, 406, 130, 0}, {1048, 406, 130, 0}}}};

inline constexpr TrainedBoardDesc kBoard = [] {
  TrainedBoardDesc d{};
  d.clockMHz = 50.0;
  d.trailerBytes = 68;
  d.io = trainedboard::IoOf(trainedboard::Roi(kAllResolutions, 32));
  const uint8_t bins[5] = {1, 2, 3, 4, 8};
  for (int i = 0; i < 5; ++i) d.bins[i] = bins[i];
  d.trainWaitMs = 100;
  d.retryStrobes = true;
  d.topIsHeight = true;
  d.startRegister = trainedboard::Sensor(0x4D);
  d.startValue = 0xE2BF;
  d.binSkipCodes = true;
  d.streamPacketsFrom = 512;
  d.startArmsOneFrame = true;
  d.openReturnsRead = true;
  d.extras = &kExtras;
  return d;
}();

inline constexpr Model kEntry =
    Mono2048(Model(u"MTR3CMOS04190KMB", "mtr3cmos04190kmb").Usb3(0x12FA, 0x12FB, u"MTR3CMOS04190KMB(USB2.0)"))
        .Flags(k2048Row | f::kRoiHardware | f::kBinSkip)
        .Resolutions(kResolutions)
        .Skipping()
        .Factory(TrainedBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    TrainedBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kmb
