// UCMOS09850KPB: the colour 3584 x 2748 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings: the
// SMIA sensor of identifier 0x0577 read from (232, 144) of its field.
#pragma once

#include "models/c2630/smia_fixed_desc.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos09850kpb {

inline constexpr CropSensor kSensor = smiafixed::Sensor({232, 144, 0, 0, 3584, 2748});
inline constexpr ResolutionRow kResolutions[] = {{3584, 2748, 3, 1, 1}, {1792, 1374, 12, 2, 1}, {896, 684, 50, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPB", "ucmos09850kpb")
    .Usb(0x1349)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve().Colour(kBridgeColour)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group13::ucmos09850kpb
