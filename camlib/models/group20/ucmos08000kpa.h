// UCMOS08000KPA (ucmos08000kpa): the 3264 x 2448 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped at 2:1 and 4:1; colour, 1.67 um
// pixels. The sensor's 16-bit registers hold its window, output size, line
// and frame lengths; a new speed or bin/skip mode reaches it with the window
// before the next frame. The camera is in ucmos08000kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos08000kpa {

ICam* NewUcmos08000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{3264, 2448, 5, 1, 1}, {1600, 1200, 10, 2, 1}, {800, 600, 52, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPA", "ucmos08000kpa")
    .Usb(0xF800)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 6400).Factory(NewUcmos08000kpa);
// clang-format on

}  // namespace vantrel::group20::ucmos08000kpa
