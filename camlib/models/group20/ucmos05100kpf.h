// UCMOS05100KPF (ucmos05100kpf): the 2592 x 1944 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped at 2:1 and 4:1; colour, 2.2 um
// pixels. The sensor's 8-bit registers hold its window, read mode and line
// part; its PLL is programmed by speed. The camera is in ucmos05100kpf.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos05100kpf {

ICam* NewUcmos05100kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 20, 2, 1}, {640, 480, 56, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPF", "ucmos05100kpf")
    .Usb(0xF510)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(6, 6).Resolutions(kResolutions)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Skipping().Colour(kColour04900kpa)
    .MaxGain(300).Exposure(294, 2000000, 70000).Factory(NewUcmos05100kpf);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{450, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPF: the CMOS board with the colour 2592 x 1944 8-bit sensor, its window in the
    // sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    CmosBoardProfile(0xF510).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group20::ucmos05100kpf
