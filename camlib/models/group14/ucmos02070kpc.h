// UCMOS02070KPC: the colour 1920 x 1080 sensor of 2.9 um pixels, read in
// full: UCMOS02070KMA's camera (ucmos02070kma.h) in colour, its later board
// product 0x1367; the time-out of its chip check is traced by the open.
#pragma once

#include "device/sim_profile.h"
#include "models/group14/generation_board.h"
#include "models/group14/ucmos02070kma.h"

namespace vantrel::group14::ucmos02070kpc {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 16, 1, 1}};

inline constexpr GenerationSensor kSensor = [] {
  GenerationSensor s = ucmos02070kma::Describe("OpenUSB", "OpenUSB");
  s.open.versionProduct = 0x1367;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02070KPC", "ucmos02070kpc")
    .Usb(0x10FE, 0x1367)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(GenerationFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01230KPA, UCMOS02070KMA, UCMOS02070KPC and UCMOS02070KPD: their earlier boards (version
    // word 0x200) and later ones (0x300).
    GenerationBoardProfile<kSensor, kEntry>(0x200),
    GenerationBoardProfile<kSensor, kEntry>(0x300, 1),
};
// clang-format on

}  // namespace vantrel::group14::ucmos02070kpc
