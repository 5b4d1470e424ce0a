// UCMOS02000KPC (ucmos02000kpc): the 1600 x 1200 CMOS sensor, on USB 2.0; colour, 2.8 um pixels.
// Its frames are UYVY, two bytes a pixel. The generic CMOS camera runs it
// with a sensor of its own (ucmos02000kpc.cpp).
#pragma once

#include <array>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"
#include "models/sensor/ucmos02000kpc_map.h"

namespace vantrel::group21::ucmos02000kpc {

ICam* NewUcmos02000kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1600, 1200, 8, 1, 1}, {800, 600, 18, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02000KPC", "ucmos02000kpc")
    .Usb(0x6200)
    .Flags(f::kVariant0 | f::kUyvy).Speed(6, 5).Resolutions(kResolutions).PixelSize(2.8f).Mosaic(kGBRG).Colour(kNeutral)
    .MaxGain(300).Exposure(163, 2000000, 200816).Factory(NewUcmos02000kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

namespace S = ucmos02000kpcsensor;

// The simulator's exposure line for each speed, keyed by the PLL pair the
// speed programs.
inline constexpr std::array<SimKeyedLine, S::kSpeeds> kLinesBySpeed = [] {
  std::array<SimKeyedLine, S::kSpeeds> lines = {};
  for (uint32_t i = 0; i < S::kSpeeds; ++i)
    lines[i] = {S::kPll[i][0], S::kClocksPerUs[i] * 1000, S::kLine, S::kPll[i][1]};
  return lines;
}();

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02000KPC: a CMOS board that carries the colour 1600 x 1200 sensor's UYVY frames, of the
    // output size its processor's variables hold, its registers read back high byte first.
    // Its exposure in lines of its page-0 register 0x09, each line 3896 clocks at the clock its
    // speed's PLL pair picks (12 to 48 MHz).
    CmosBoardProfile(0x6200).SensorReadHighFirst().Sensor(1600, 1200, false, 8).Uyvy().SensorVariables()
        .KeyedLines(S::kLines, S::kPllM, kLinesBySpeed, 0, S::kPllN),
};
// clang-format on

}  // namespace vantrel::group21::ucmos02000kpc
