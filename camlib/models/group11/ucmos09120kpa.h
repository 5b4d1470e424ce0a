// UCMOS09120KPA: the colour 3488 x 2616 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4.
#pragma once

#include "models/c2630/smia_fixed_desc.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos09120kpa {

inline constexpr CropSensor kSensor = smiafixed::Sensor({280, 210, 0, 0, 3488, 2616});
inline constexpr ResolutionRow kResolutions[] = {{3488, 2616, 7, 1, 1}, {1744, 1308, 40, 2, 1}, {872, 654, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09120KPA", "ucmos09120kpa")
    .Usb(0x13A8)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve().Colour(kBridgeColour)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group11::ucmos09120kpa
