// ATR3SWIR00330KMB: the cooled 640 x 512 short-wave-infrared camera on the
// board that runs its sensor itself (swir_board.h): its I/O unit at 42 MHz,
// the fan on or off, the limit of an eighth of the window's width per line
// (capped).
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00330kmb {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 42.0;
  d.rate = swirboard::kRateEighthCapped;
  return d;
}();

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00330KMB", "atr3swir00330kmb").Usb3(0x155A, 0x155B, u"ATR3SWIR00330KMB(USB2.0)"))
        .Flags(kSwirBoard)
        .Resolutions(kRes640x512at724)
        .Fan(1)
        .Tec(true, 40)
        .TecTargetMin(-700)
        .ConversionGain(2)
        .Cds(50)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SwirBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir00330kmb
