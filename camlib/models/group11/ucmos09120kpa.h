// UCMOS09120KPA's catalogue entry; its sensor is common/ucmos09120kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/smia_fixed_desc.h"
#include "models/common/crop_window_2630_camera.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPB, UCMOS09120KPA, UCMOS09850KPA and UCMOS11670KPA: the same board and sensor on USB
    // 2.0, read in windows of 3264 x 2448, 3488 x 2616, 3584 x 2748 and 3840 x 3040 (UCMOS08000KPC and
    // UCMOS09120KPB the first two again).
    SimProfile(0x13A8, 0x13A6).Revision(0x0002).Endpoint(1).Sensor(3488, 2616, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group11::ucmos09120kpa
