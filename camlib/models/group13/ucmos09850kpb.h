// UCMOS09850KPB: the colour 3584 x 2748 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4 at fixed timings: the
// SMIA sensor of identifier 0x0577 read from (232, 144) of its field.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/smia_fixed_desc.h"
#include "models/common/crop_window_2630_camera.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS08480KPB, E3CMOS10070KPC, E3CMOS11670KPC, UCMOS09850KPB and UCMOS11670KPB: the same board and
    // sensor in windows of 3328 x 2548, 3664 x 2748, 3840 x 3040, 3584 x 2748 and 3840 x 3040 (UCMOS09850KPC
    // and UCMOS11670KPC the last two again).
    SimProfile(0x1349, 0x137E).Revision(0x0002).Endpoint(1).Sensor(3584, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group13::ucmos09850kpb
