// UCMOS09120KPA: the colour 3488 x 2616 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4.
// A model of a later group runs the same sensor.
#pragma once

#include "device/catalogue.h"
#include "models/c2630/smia_fixed_desc.h"

namespace vantrel::ucmos09120kpa_desc {

inline constexpr CropSensor kSensor = smiafixed::Sensor({280, 210, 0, 0, 3488, 2616});
inline constexpr ResolutionRow kResolutions[] = {{3488, 2616, 7, 1, 1}, {1744, 1308, 40, 2, 1}, {872, 654, 100, 4, 1}};

}  // namespace vantrel::ucmos09120kpa_desc
