// UCMOS00920KPA (ucmos00920kpa): the 4096 x 3288 CMOS sensor on USB 2.0
// read in eight fixed windows of about a megapixel, 1:1, 2:1 or 4:1;
// colour, 1.4 um pixels. It runs UCMOS13500KPA's variant board programs,
// the window fixed per resolution. The camera is in ucmos00920kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos00920kpa {

ICam* NewUcmos00920kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 720, 24, 1, 1}, {1280, 720, 24, 1, 1}, {1100, 800, 24, 1, 1},
                                                 {1100, 800, 28, 1, 1}, {1100, 800, 28, 1, 1}, {1024, 768, 28, 1, 1},
                                                 {1024, 768, 28, 1, 1}, {1024, 768, 28, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS00920KPA", "ucmos00920kpa")
    .Usb(0xFC15)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(1.4f)
    .DefaultResolution(1).Mosaic(kGBRG).Curve().Colour(kColour13500kpa).MaxGain(300).Exposure(400, 2000000, 85000)
    .Factory(NewUcmos00920kpa);
// clang-format on

}  // namespace vantrel::group20::ucmos00920kpa
