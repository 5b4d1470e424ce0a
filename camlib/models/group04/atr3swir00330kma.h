// ATR3SWIR00330KMA: the 640 x 512 short-wave-infrared camera on the board
// that runs its sensor itself (swir_board.h): RAW8, RAW14 and packed 12-bit
// samples, its I/O unit at 25 MHz, a fan of four speeds, the limit of an
// eighth of the window's width per line (capped), and the sequencer's
// exposure high word in 0xEC44.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00330kma {

// Fan speeds 450, 300, 150 and 0 for levels 1 to 4, 150 for any other.
inline constexpr uint16_t kFanSpeeds[] = {450, 300, 150, 0, 150};

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 25.0;
  d.rate = swirboard::kRateEighthCapped;
  d.fanSpeeds = kFanSpeeds;
  d.sequencerExposureHigh = 0xEC44;
  d.sequencerOffTwice = false;
  return d;
}();

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00330KMA", "atr3swir00330kma").Usb3(0x15C8, 0x15C9, u"ATR3SWIR00330KMA(USB2.0)"))
        .Flags(kSwirBoard)
        .Resolutions(kRes640x512at724)
        .Fan(4)
        .Tec(true, 60)
        .TecTargetMin(-800)
        .ConversionGain(2)
        .Cds(50)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SwirBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir00330kma
