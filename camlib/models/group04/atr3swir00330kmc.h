// ATR3SWIR00330KMC: the cooled 640 x 512 short-wave-infrared camera on the
// board that runs its sensor itself (swir_board.h), with a settable bias:
// its I/O unit at 40 MHz, half the frame memory with transfer units of 16
// bytes, its own frame-rate limit, and the bias calibrated in the EEPROM
// written at open.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00330kmc {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 40.0;
  d.rate = {400000000, 4, 32, 643, 0};
  d.frameMemory = 128000000;
  d.unitBytes = 16;
  d.calibration = swirboard::Calibration::kAtOpen;
  d.biasSetting = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 404, 1, 1}};

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00330KMC", "atr3swir00330kmc").Usb3(0x15CC, 0x15CD, u"ATR3SWIR00330KMC(USB2.0)"))
        .Flags(kSwirBoard)
        .Resolutions(kResolutions)
        .Fan(1)
        .Tec(true, 60)
        .ConversionGain(2)
        .Cds(50)
        .VoltageBias(2800, 3200, 3000)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR00330KMC's and KMD's EEPROMs hold a calibrated bias; KMC's, 2900, lies within its row's range.
    SwirBoardProfile<kEntry, kBoard>()
        .EepromCalibration(2900, 0x0123, 0x0456),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir00330kmc
