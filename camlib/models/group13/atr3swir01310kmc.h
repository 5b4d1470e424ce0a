// ATR3SWIR01310KMC: the cooled 1280 x 1024 short-wave-infrared camera of
// 15 um pixels on the board that runs its sensor itself (swir_board.h), as
// ATR3SWIR01310KMA's board does: its I/O unit at 42 MHz, a mechanical
// shutter (0x3900) beside CDS, the fixed-pattern
// correction's table reset and chosen in full, its own
// frame-rate limit, the trigger unit left to the trigger mode's switch at
// start-up, the sequencer switched off once on the way to video mode, and
// frames the board flags in the trailer's byte 24. Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_board.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir01310kmc {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 42.0;
  d.caps = swirboard::kCaps | devcap::kMechanicalShutter;
  d.rate = {420000000, 8, 37, 699, 0};
  d.armsAtStart = false;
  d.sequencerOffTwice = false;
  d.flaggedTrailer = true;
  d.flagByte = 24;
  d.shutterRegister = swirboard::reg::kMechanicalShutter;
  d.fpncTableReset = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 120, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMC", "atr3swir01310kmc")
    .Usb3(0x1592, 0x1593, u"ATR3SWIR01310KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kRaw12Pack | f::kCg3)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(15.0f).PixelFormat(3).Mosaic(kMono)
    .ConversionGain(2).Tec(true, 60).TecTarget(0).AntiShutter().FanRunsAtClose().MaxGain(100)
    .Exposure(16, 50000000, 2000).Factory(SwirBoardFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR01310KMC: ATR3SWIR01310KMA's board with its shutter and trigger reset.
    SwirBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmc
