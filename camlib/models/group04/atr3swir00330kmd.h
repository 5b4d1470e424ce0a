// ATR3SWIR00330KMD: the cooled 640 x 512 short-wave-infrared camera on the
// board that runs its sensor itself (swir_board.h) whose gain drives the
// bias: its I/O unit at 10 MHz, no conversion gain or CDS, its own frame-rate
// limit, and the EEPROM's calibration written at every start-up.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00330kmd {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 10.0;
  d.caps = swirboard::kCaps & ~devcap::kCds;
  d.rate = {100000000, 4, 0, 3116, 0};
  d.calibration = swirboard::Calibration::kAtStart;
  d.gainDrivesBias = true;
  d.noCgCds = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 117, 1, 1}};

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00330KMD", "atr3swir00330kmd").Usb3(0x15E7, 0x15E8, u"ATR3SWIR00330KMD(USB2.0)"))
        .Flags(kSwirBoard & ~(f::kCg | f::kCg3))
        .Resolutions(kResolutions)
        .Fan(1)
        .Tec(true, 80)
        .MaxGain(350)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR00330KMC's and KMD's EEPROMs hold a calibrated bias; KMC's, 2900, lies within its row's range.
    SwirBoardProfile<kEntry, kBoard>()
        .EepromCalibration(0x01F0, 0x0234, 0x0567),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir00330kmd
