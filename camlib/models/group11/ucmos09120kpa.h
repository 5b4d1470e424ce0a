// UCMOS09120KPA's catalogue entry; its sensor is common/ucmos09120kpa_desc.h.
#pragma once

#include "models/common/ucmos09120kpa_desc.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos09120kpa {

using namespace ucmos09120kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09120KPA", "ucmos09120kpa")
    .Usb(0x13A8)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve().Colour(kBridgeColour)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(CropWindowFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group11::ucmos09120kpa
