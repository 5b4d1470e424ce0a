// ATR3SWIR00080KMA: the cooled 320 x 256 short-wave-infrared camera on the
// board that runs its sensor itself (swir_board.h): its I/O unit at 48 MHz,
// the fan on or off, the limit of a quarter of the window's width per line.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00080kma {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 48.0;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{320, 256, 1520, 1, 1}};

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00080KMA", "atr3swir00080kma").Usb3(0x15AA, 0x15AB, u"ATR3SWIR00080KMA(USB2.0)"))
        .Flags(kSwirBoard)
        .Resolutions(kResolutions)
        .Fan(1)
        .Tec(true, 40)
        .ConversionGain(2)
        .Cds(50)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SwirBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir00080kma
