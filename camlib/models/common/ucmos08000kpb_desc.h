// UCMOS08000KPB: the colour 3264 x 2448 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4.
// A model of a later group runs the same sensor.
#pragma once

#include "device/catalogue.h"
#include "models/c2630/smia_fixed_desc.h"

namespace vantrel::ucmos08000kpb_desc {

inline constexpr CropSensor kSensor = smiafixed::Sensor({392, 294, 32, 24, 3264, 2448});
inline constexpr ResolutionRow kResolutions[] = {{3264, 2448, 7, 1, 1}, {1600, 1200, 40, 2, 1}, {800, 600, 100, 4, 1}};

}  // namespace vantrel::ucmos08000kpb_desc
