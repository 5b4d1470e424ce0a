// ATR3SWIR01310KMA: the cooled 1280 x 1024 short-wave-infrared camera on
// the board that runs its sensor itself (swir_board.h): its I/O unit at
// 42 MHz, a mechanical shutter in place of CDS in its capabilities, its own
// frame-rate limit, the trigger unit left to the trigger mode's switch at
// start-up, and frames the board flags in the trailer's first byte.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir01310kma {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 42.0;
  d.caps = (swirboard::kCaps & ~devcap::kCds) | devcap::kMechanicalShutter;
  d.rate = {420000000, 8, 37, 699, 0};
  d.armsAtStart = false;
  d.flaggedTrailer = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 120, 1, 1}};

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR01310KMA", "atr3swir01310kma").Usb3(0x15A6, 0x15A7, u"ATR3SWIR01310KMA(USB2.0)"))
        .Flags(kSwirBoard | f::kVariantAny)
        .Resolutions(kResolutions)
        .Fan(1)
        .Tec(true, 60)
        .ConversionGain(2)
        .Cds(50)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SwirBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir01310kma
