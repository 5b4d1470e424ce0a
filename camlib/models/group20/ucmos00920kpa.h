// UCMOS00920KPA (ucmos00920kpa): the 4096 x 3288 CMOS sensor on USB 2.0
// read in eight fixed windows of about a megapixel, 1:1, 2:1 or 4:1;
// colour, 1.4 um pixels. It runs UCMOS13500KPA's variant board programs,
// the window fixed per resolution. The generic CMOS camera runs it with a
// sensor of its own (ucmos00920kpa.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPA and UCMOS00920KPA: a CMOS board that carries the colour 4096 x 3288 8-bit sensor's
    // frames, the sensor identified by 0x2E in the first byte of its register 0, the output size in its
    // 16-bit 0x034C/0x034E, of which the variant board drops 4 columns.
    CmosBoardProfile(0xFC15).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
};
// clang-format on

}  // namespace vantrel::group20::ucmos00920kpa
